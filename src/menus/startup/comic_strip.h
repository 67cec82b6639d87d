#pragma once
// The intro's comic strip: its panels appear one after another, each with a small pop, and the strip
// calls what is bound to its end once the last has been read.
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class ComicStrip : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> panels;
    /// Game seconds each panel is read before the next appears; the last one holds as long.
    float panelSeconds = 2.5f;
    /// Seconds of the pop in.
    float popSeconds = 0.3f;
    engine::Binding onFinished;

    static void Describe(engine::Type<ComicStrip>& t);
    void OnFirstRun() override;

private:
    engine::Routine Play();
};
