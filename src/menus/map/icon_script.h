#pragma once
// Fades the level icons of an opened world in, one icon a frame for the first chapter and then the
// rest at once with the chapter pager, and out again when the world closes.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;
class World;

class IconScript : public engine::Component {
public:
    static constexpr int kIconsOneByOne = 16;  ///< the first chapter's icons, one per frame

    engine::Ref<WorldMove> wm;

    void Show();
    void Hide();

    static void Describe(engine::Type<IconScript>& t);

private:
    engine::Routine FadeIn();
    World* Shown();
    engine::RoutineHandle fading_;
};
