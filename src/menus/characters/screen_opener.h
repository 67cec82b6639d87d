#pragma once
// Shows an object (the button that opens a screen's window) while the map shows that screen and no
// window is open over it.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class ScreenOpener : public engine::Component {
public:
    /// A Telas value.
    int32_t screen = 2;
    engine::Ref<engine::Object> target;

    static void Describe(engine::Type<ScreenOpener>& t);

protected:
    void OnFrame(float dt) override;
};
