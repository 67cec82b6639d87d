/*
 * Ties the keys of the gameplay record to the members they fill and hands the one loaded record to
 * its callers. Describe supplies the bindings for reading the content; Instance loads on demand
 * and then keeps the result. SetInstance puts another record in its place.
 */
#include "core/gameplay_data.h"

#include "core/database.h"

// The quoted names are the keys that content uses, so changing one means changing the record with
// it.
void GameplayData::Describe(engine::Type<GameplayData>& t) {
    t.Field("CoinStartCost", &GameplayData::CoinStartCost);
    t.Field("CoinCostIncrement", &GameplayData::CoinCostIncrement);
    t.Field("MaxCombo", &GameplayData::MaxCombo);
    t.Field("StarsXBonusScoreAndCoin", &GameplayData::StarsXBonusScoreAndCoin);
    t.Field("ComboXScoreAndCoinMultiplier", &GameplayData::ComboXScoreAndCoinMultiplier);
    t.Field("OverComboCoinBonus", &GameplayData::OverComboCoinBonus);
    t.Field("OverComboScoreBonus", &GameplayData::OverComboScoreBonus);
    t.Field("StopXBonusScoreMultiplier", &GameplayData::StopXBonusScoreMultiplier);
    t.Field("SecondsXBonusScoreMultiplier", &GameplayData::SecondsXBonusScoreMultiplier);
    t.Field("DontDieBonusScore", &GameplayData::DontDieBonusScore);
    t.Field("audio", &GameplayData::audio);
    t.Field("ControllerSprites", &GameplayData::ControllerSprites);
    t.Field("GyroscopeSprites", &GameplayData::GyroscopeSprites);
    t.Field("InvincibleModeSprites", &GameplayData::InvincibleModeSprites);
    t.Field("Particles", &GameplayData::Particles);
    t.Field("Thunder", &GameplayData::Thunder);
    t.Field("MorningLight", &GameplayData::MorningLight);
    t.Field("NoonLight", &GameplayData::NoonLight);
    t.Field("DuskLight", &GameplayData::DuskLight);
    t.Field("NightLight", &GameplayData::NightLight);
    t.Field("BonusLight", &GameplayData::BonusLight);
    t.Field("RegularClouds", &GameplayData::RegularClouds);
    t.Field("DuskClouds", &GameplayData::DuskClouds);
    t.Field("NightClouds", &GameplayData::NightClouds);
    t.Field("GoldenClouds", &GameplayData::GoldenClouds);
    t.Field("DayRainClouds", &GameplayData::DayRainClouds);
    t.Field("NightRainClouds", &GameplayData::NightRainClouds);
    t.Field("MorningBackground", &GameplayData::MorningBackground);
    t.Field("NoonBackground", &GameplayData::NoonBackground);
    t.Field("DuskBackground", &GameplayData::DuskBackground);
    t.Field("NightBackground", &GameplayData::NightBackground);
    t.Field("BonusBackground", &GameplayData::BonusBackground);
}

// The pointer is borrowed from the static instance. A later SetInstance destroys that record, so
// ask again instead of keeping the pointer.
GameplayData* GameplayDataInfo::Instance() {
    if (instance) return instance.get();
    const std::string path = Database::ContentPath(ResourcePath);
    // A missing record is silent; a broken one is a content mistake worth a line.
    if (engine::Assets::FullPath(path).empty()) return nullptr;
    // A ContentError ends here as a log line and instance stays null, so the caller gets null and
    // the next call tries the load again.
    try {
        instance = Database::LoadDatabase<GameplayData>(path);
    } catch (const engine::ContentError& e) {
        engine::Error("{}", e.what());
    }
    return instance.get();
}

// Frees the record held before; passing null makes the next Instance call load from content again.
void GameplayDataInfo::SetInstance(std::unique_ptr<GameplayData> data) { instance = std::move(data); }
