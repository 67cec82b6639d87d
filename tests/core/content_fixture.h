#pragma once
// The core's content types registered, a data folder of its own, the core's fixture content, and the
// log heard. Trees of worlds can be built in code: every chapter holds sixteen levels, each with the
// challenges BEAT 1, TIME 45 and COMBO 10.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/camera_database.h"
#include "core/character_database.h"
#include "core/gameplay_data.h"
#include "core/register.h"
#include "core/world_database.h"
#include "engine/assets/assets.h"
#include "engine/audio/register.h"
#include "engine/core/log.h"
#include "save_fixture.h"

class CoreTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        RegisterCoreTypes();
        engine::RegisterAudioTypes();  // the characters name their hit sounds
        engine::Assets::SetRoot(std::string(BRACKENHOLT_TEST_CONTENT) + "/core");
        listener = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(listener);
        WorldDatabase::SetInstance(nullptr);
        CharacterDatabase::SetInstance(nullptr);
        CameraDatabase::SetInstance(nullptr);
        GameplayDataInfo::SetInstance(nullptr);
        SaveTest::TearDown();
    }

    /// Lines of the log that hold `text`, at `level`.
    int Logged(std::string_view text, engine::LogLevel level = engine::LogLevel::Error) const {
        int n = 0;
        for (auto& [l, t] : log)
            if (l == level && t.find(text) != std::string::npos) ++n;
        return n;
    }

    /// The save file's plain text.
    std::string SavedText() const {
        auto text = platform::ReadFile(File("SaveData"));
        if (!text) return "<no file>";
        return Ledgerwick::PlayerPrefs::Decrypt(*text).value_or(*text);
    }

    /// worlds -> chapter lists (keyed 0, 1, ...) -> the stars each chapter needs. Put in place.
    static void BuildTree(const std::vector<std::vector<std::vector<int>>>& worlds) {
        auto db = std::make_unique<WorldDatabase>();
        for (size_t w = 0; w < worlds.size(); ++w) {
            auto world = std::make_shared<WorldAsset>();
            world->SetId(static_cast<int32_t>(w) + 1);
            for (size_t l = 0; l < worlds[w].size(); ++l) {
                Utilities::CharacterChaptersPair pair;
                pair.characterId = static_cast<int32_t>(l);
                for (int stars : worlds[w][l]) {
                    Utilities::Chapter chapter;
                    chapter.starsNeeded = stars;
                    chapter.levels = std::make_shared<LevelDatabase>();
                    for (int id = 1; id <= 16; ++id) {
                        auto level = std::make_shared<LevelAsset>(id);
                        level->challenges = {
                            {ChallengeType::BEAT, 1}, {ChallengeType::TIME, 45}, {ChallengeType::COMBO, 10}};
                        chapter.levels->Add(level);
                    }
                    pair.chapters.push_back(std::move(chapter));
                }
                world->characters.push_back(std::move(pair));
            }
            world->characters[0].chapters[0].levels->GetAtIndex(0)->overrideUnlock = true;
            db->Add(world);
        }
        db->OnLoaded();
        WorldDatabase::SetInstance(std::move(db));
    }

    /// A level of the tree, found without logging or making it current.
    static LevelAsset& At(int world, int character, int chapter, int level) {
        LevelAsset* l = WorldDatabase::PeekLevelAt(world, character, chapter, level);
        EXPECT_NE(l, nullptr);
        return *l;
    }

    /// Stores a level's saved record text.
    static void Record(const LevelAsset& level, const std::string& text) {
        Ledgerwick::PlayerPrefs::SetString(level.PrefSufix(), text);
    }

    /// The repository's content folder: the folder beside which content/build.yaml stands, walking up
    /// from the test fixtures.
    static std::string RepoContent() {
        for (auto p = std::filesystem::path(BRACKENHOLT_TEST_CONTENT); !p.empty() && p != p.parent_path();
             p = p.parent_path())
            if (std::filesystem::exists(p / "content" / "build.yaml")) return (p / "content").string();
        ADD_FAILURE() << "no content/build.yaml above " << BRACKENHOLT_TEST_CONTENT;
        return {};
    }

    std::vector<std::pair<engine::LogLevel, std::string>> log;
    int listener = 0;
};
