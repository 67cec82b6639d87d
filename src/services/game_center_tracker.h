#pragma once
// Listens to the game's events (a finished level, a character bought, a character's first use) and turns
// them into achievement values, reports and leaderboard scores. One for the whole run.
#include <cstdint>

#include "core/characters.h"
#include "core/singleton.h"

class LevelAsset;

class GameCenterTracker : public Torvane::Patterns::Singleton<GameCenterTracker> {
public:
    bool onLevelFinishedSubscribed = false;
    bool onCharacterBuySubscribed = false;
    bool onCharacterFirstUseSubscribed = false;

    static void Describe(engine::Type<GameCenterTracker>&) {}

protected:
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    /// Index 1 to 4: whether that character has been played once.
    static bool CheckCharacterUse(int index);
    static void STAR_FINISH_FIRSTLVL();
    static void STAR_ONESTAR_CHAR(int32_t key);
    static void STAR_ALLSTAR_CHAR(int32_t key);
    static void STAR_TRISTARLVLS(int32_t count);

    void LevelFinished(LevelAsset& level);
    void CharacterBought(Characters character);
    void CharacterFirstUse(Characters character);

    uint64_t levelFinishedId_ = 0, characterBuyId_ = 0, firstUseId_ = 0;
};
