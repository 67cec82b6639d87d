#pragma once
// The gameplay rules: prices of checkpoint returns, the victory's score and coin tables, the option
// icons, and the lights, clouds, backgrounds and weather of the level moods. One record in the game,
// at records/GameSettings/Data.yaml.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/content_codecs.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/loader.h"

class ScoreAndCoins {
public:
    int32_t Score = 0;
    int32_t Coins = 0;

    static void Describe(engine::Type<ScoreAndCoins>& t) {
        t.Field("Score", &ScoreAndCoins::Score);
        t.Field("Coins", &ScoreAndCoins::Coins);
    }
};

class GameplayData {
public:
    using Picture = std::shared_ptr<engine::render::Sprite>;

    GameplayData() { StarsXBonusScoreAndCoin.reserve(3); }

    /// Coins asked for the first return to a checkpoint with coins in a run.
    int32_t CoinStartCost = 0;
    /// Added to that price after each such return.
    int32_t CoinCostIncrement = 0;
    /// The largest combo with its own row in the combo table.
    int32_t MaxCombo = 0;
    /// By the run's stars (0 to 3).
    std::vector<ScoreAndCoins> StarsXBonusScoreAndCoin;
    /// By combo size, up to MaxCombo.
    std::vector<ScoreAndCoins> ComboXScoreAndCoinMultiplier;
    /// Per combo step above MaxCombo.
    int32_t OverComboCoinBonus = 0;
    int32_t OverComboScoreBonus = 0;
    /// Score per stop left under a STOP challenge's goal.
    int32_t StopXBonusScoreMultiplier = 0;
    /// Score per second left under a TIME challenge's goal.
    int32_t SecondsXBonusScoreMultiplier = 0;
    /// Added to a run without a death.
    int32_t DontDieBonusScore = 0;
    /// The level's pause sounds: 0 on resume, 1 on pause.
    std::vector<std::shared_ptr<engine::AudioClip>> audio;

    // The option icons: controls normal, inverted; gyroscope off, on; invincible mode on, off.
    std::array<Picture, 2> ControllerSprites;
    std::array<Picture, 2> GyroscopeSprites;
    std::array<Picture, 2> InvincibleModeSprites;

    /// The weather effects that a level's allowedParticles switch on, index for index; 1 is rain.
    std::array<engine::Template, 3> Particles;
    /// The lightning of a stormy night.
    engine::Template Thunder;
    engine::Template MorningLight, NoonLight, DuskLight, NightLight, BonusLight;
    engine::Template RegularClouds, DuskClouds, NightClouds, GoldenClouds, DayRainClouds, NightRainClouds;
    engine::Template MorningBackground, NoonBackground, DuskBackground, NightBackground, BonusBackground;

    static void Describe(engine::Type<GameplayData>& t);
};

class GameplayDataInfo {
public:
    static inline const std::string ResourcePath = "GameSettings/Data";
    /// Loaded on first use; null when missing (tried again on the next read).
    static GameplayData* Instance();
    static void SetInstance(std::unique_ptr<GameplayData> data);

private:
    static inline std::unique_ptr<GameplayData> instance;
};
