/*
 * Tells the engine's type registry which enumerations, records and components content can use, and
 * under which names. Plain data goes in as records and scene parts as components, while the calls
 * at the end cover asset types that content names by path. Singleton::Instantiate reads the same
 * registry to name the object it makes.
 */
#include "core/register.h"

#include "core/asset_collection.h"
#include "core/camera_database.h"
#include "core/character_database.h"
#include "core/characters.h"
#include "core/current_stars.h"
#include "core/data_asset.h"
#include "core/data_saver.h"
#include "core/gameplay_data.h"
#include "core/inventory_script.h"
#include "core/level_database.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"

void RegisterCoreTypes() {
    auto& reg = engine::TypeRegistry::Get();
    reg.Enum<Characters>("Characters", {{"Knight", Knight},
                                        {"BlackKnight", BlackKnight},
                                        {"Jester", Jester},
                                        {"IronJester", IronJester},
                                        {"ChubbyKnight", ChubbyKnight}});
    // The values of these three enumerations are written as plain numbers, so a change to a
    // declared value has to be repeated here. Quality, for one, declares Low as 0, Normal as 1 and
    // High as 2.
    reg.Enum<ChallengeType>("ChallengeType", {{"TIME", 0}, {"STOP", 1}, {"COMBO", 2}, {"BEAT", 3}});
    reg.Enum<LevelMoodType>("LevelMoodType", {{"Morning", 0}, {"Noon", 1}, {"Dusk", 2}, {"Night", 3}, {"Bonus", 4}});
    reg.Enum<Quality>("Quality", {{"Low", 0}, {"Normal", 1}, {"High", 2}});

    reg.Record<Utilities::SceneField>("Utilities::SceneField");
    reg.Record<ChallengeStruct>("ChallengeStruct");
    reg.Record<LevelAsset>("LevelAsset");
    reg.Record<LevelDatabase>("LevelDatabase");
    reg.Record<Utilities::Chapter>("Utilities::Chapter");
    reg.Record<Utilities::CharacterChaptersPair>("Utilities::CharacterChaptersPair");
    reg.Record<WorldAsset>("WorldAsset");
    reg.Record<WorldDatabase>("WorldDatabase");
    reg.Record<CharacterAsset>("CharacterAsset");
    reg.Record<CharacterDatabase>("CharacterDatabase");
    reg.Record<CameraAsset>("CameraAsset");
    reg.Record<CameraDatabase>("CameraDatabase");
    reg.Record<ScoreAndCoins>("ScoreAndCoins");
    reg.Record<GameplayData>("GameplayData");
    reg.Record<SpriteCollection>("SpriteCollection");
    reg.Record<TextFile>("TextFile");

    reg.Record<SoundDatabase>("SoundDatabase");
    reg.Component<DataSaver>("DataSaver");
    reg.Component<InventoryScript>("InventoryScript");
    reg.Component<SoundManager>("SoundManager");
    reg.Component<CurrentStars>("CurrentStars");

    core::RegisterDataAsset<SpriteCollection>();
    core::RegisterDataAsset<SoundDatabase>();
    // TextFile has a loader of its own because the record also needs a name, which is set to the
    // full path it was read from.
    engine::Assets::SetLoader<TextFile>([](const std::string& fullPath) {
        auto text = core::ReadRecordFile<TextFile>(fullPath);
        text->name = fullPath;
        return text;
    });
}
