#pragma once
// Inside an open world, the arrows at the screen's sides that page its chapters. Each shows only while
// there is a chapter on its side and nothing is open over the map; the page bullets show in a world
// that has chapters (not in a padlocked one).
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;

class ChapterArrows : public engine::Component {
public:
    /// The hub; the one in the scene when not set.
    engine::Ref<WorldMove> wm;
    engine::Ref<engine::Object> prev, next, bullets;

    static void Describe(engine::Type<ChapterArrows>& t);

protected:
    void OnFrame(float dt) override;
};
