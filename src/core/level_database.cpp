/*
 * Keeps one current chapter and one current level in static pointers, and answers the static
 * lookups through that chapter. Progress moves between the levels and the prefs in one pass over
 * the list on load and another on unload.
 */
#include "core/level_database.h"

#include <algorithm>

LevelDatabase* LevelDatabase::Instance() {
    if (!_instance) engine::Error("LevelDatabase instance not found!");
    return _instance;
}

void LevelDatabase::SetCurrentDatabase(LevelDatabase* database) { _instance = database; }
LevelAsset* LevelDatabase::CurrentLevel() { return currentLevel_; }
void LevelDatabase::SetCurrentLevel(LevelAsset* level) { currentLevel_ = level; }

LevelAsset* LevelDatabase::GetAt(int32_t index) {
    LevelDatabase* db = Instance();
    return db ? db->GetAtIndex(index) : nullptr;
}

LevelAsset* LevelDatabase::GetAsset(int32_t id) {
    LevelDatabase* db = Instance();
    // An empty chapter must stop here, since clamp needs a lower bound no greater than its upper.
    if (!db || db->Count() == 0) return nullptr;
    // With 16 levels, id 0 becomes 1 and id 20 becomes 16.
    return db->GetById(std::clamp(id, 1, db->Count()));
}

int32_t LevelDatabase::GetAssetCount() {
    LevelDatabase* db = Instance();
    return db ? db->Count() : 0;
}

void LevelDatabase::OnLoaded() {
    ForEach([](LevelAsset& l) { l.LoadDataFromPrefs(); });
}

void LevelDatabase::OnUnloaded() {
    ForEach([](LevelAsset& l) { l.SaveDataToPrefs(); });
}
