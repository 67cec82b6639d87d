#pragma once
// Inside a world, the portrait of the character whose chapter page is shown.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;

class ChapterIconUpdate : public engine::Component {
public:
    engine::Ref<WorldMove> worldMoveScript;
    engine::Ref<engine::Object> knight, blackKnight, jester, ironJester;

    static void Describe(engine::Type<ChapterIconUpdate>& t);

protected:
    void OnFrame(float dt) override;
};
