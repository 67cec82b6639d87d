#pragma once
// The one-line banner's show sequence, on real time: pop in with an overshoot, stay, shrink away, and
// switch its canvas off.
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/canvas.h"

namespace Torvane::PopUpBanner {

class PopUpBanner : public engine::Component {
public:
    engine::Ref<engine::widgets::Canvas> obj;
    float visibleDuration = 3;  ///< real seconds at full size

    static void Describe(engine::Type<PopUpBanner>& t) {
        t.Field("obj", &PopUpBanner::obj);
        t.Field("visibleDuration", &PopUpBanner::visibleDuration);
    }

    /// Stops the running sequence and starts it afresh from scale 0.
    void Begin();
    /// Stops the sequence, then disables this component and its canvas.
    void Reset();

private:
    engine::Routine Show();
};

}  // namespace Torvane::PopUpBanner
