#pragma once
// The sixteen levels of one chapter. Its statics name the chapter and the level being played; the
// world database sets them when a level becomes current.
#include <memory>

#include "core/database.h"
#include "core/level_asset.h"

class LevelDatabase : public Database::BaseDatabase<LevelAsset> {
public:
    static inline const std::string DatabaseName = "LevelDatabase.asset";

    /// The current chapter's levels; logged as an error when there is none.
    static LevelDatabase* Instance();
    static void SetCurrentDatabase(LevelDatabase* database);
    static LevelAsset* CurrentLevel();
    static void SetCurrentLevel(LevelAsset* level);

    /// On the current chapter: the level at a position (null outside), by id clamped to 1..count, and
    /// the number of levels.
    static LevelAsset* GetAt(int32_t index);
    static LevelAsset* GetAsset(int32_t id);
    static int32_t GetAssetCount();

    /// Reads every level's progress, in list order.
    void OnLoaded();
    /// Puts every changed level's progress into the store's table, in list order.
    void OnUnloaded();

    static void Describe(engine::Type<LevelDatabase>& t) { DescribeObjects(t); }

private:
    static inline LevelDatabase* _instance = nullptr;
    static inline LevelAsset* currentLevel_ = nullptr;
};
