#pragma once
// The setting of a level's chapter, laid over the dressing of its mood: the banners along the way and
// the landmarks behind (the king's road, the border marches, the high keep, the Black Knight's
// marches, the jesters' fair, the iron works). One prepared set is shown, the others stay hidden.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class LevelAsset;

class ChapterDressing : public engine::Component {
public:
    /// One set a chapter, in the world map's order: the Knight's chapters, then one each for the Black
    /// Knight, the Jester and the Iron Jester.
    std::vector<engine::Ref<engine::Object>> settings;

    static void Describe(engine::Type<ChapterDressing>& t) { t.Field("settings", &ChapterDressing::settings); }

    /// The set for a level: the Knight's chapter number, or 2 + the character for the others' chapters;
    /// the first set without a level (the tutorial). Past the last set, the last one.
    static int SettingIndex(const LevelAsset* level, int count);

protected:
    void OnCreate() override;
};
