/*
 * Shows the one set that fits the level and hides the rest, whatever state the scene left them in.
 */
#include "level/dressing/chapter_dressing.h"

#include <algorithm>

#include "core/level_asset.h"
#include "core/world_database.h"

int ChapterDressing::SettingIndex(const LevelAsset* level, int count) {
    if (count <= 0) return -1;
    int index = 0;
    // Character 0 in chapter 1 gives 1; character 3 gives 5, cut to count - 1.
    if (level) index = level->ParentCharacter() == 0 ? level->ParentChapter() : 2 + level->ParentCharacter();
    return std::clamp(index, 0, count - 1);
}

void ChapterDressing::OnCreate() {
    const int shown = SettingIndex(WorldDatabase::CurrentLevel(), static_cast<int>(settings.size()));
    for (int i = 0; i < static_cast<int>(settings.size()); ++i)
        if (engine::Object* o = settings[static_cast<size_t>(i)].Get()) o->SetActive(i == shown);
}
