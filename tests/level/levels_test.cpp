// Every level file of the game keeps the level scene contract and the rules of a fair level.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/register.h"
#include "game_content_fixture.h"
#include "level/register.h"
#include "ui/register.h"

namespace {

namespace fs = std::filesystem;

// Loads each level file, and the tutorial, alone into a fresh engine and checks its tags, triggers
// and length without playing it. LevelFiles lists the files, and each becomes one test with its
// own name. SetUp copies that file into a temporary content folder and registers the component
// types before the test loads the scene.
std::vector<std::string> LevelFiles() {
    std::vector<std::string> out;
    const fs::path root = fs::path(BRACKENHOLT_TEST_CONTENT) / ".." / ".." / "content" / "scenes";
    for (auto& e : fs::directory_iterator(root / "levels")) out.push_back("levels/" + e.path().filename().string());
    out.push_back("Tutorial.yaml");
    // Directory order is unspecified, so sorting keeps the order of the tests stable.
    std::sort(out.begin(), out.end());
    return out;
}

class LevelFileTest : public GameContentTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MakeContent("levels", {});
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        ui::RegisterUiTypes();
        level::RegisterLevelTypes();
        engine::InstallPhysics(eng);
        // The parameter may carry the levels/ folder, and copy_file does not create missing
        // folders.
        fs::create_directories(data + "/content/scenes/levels");
        const fs::path file = GameContent() / "scenes" / GetParam();
        fs::copy_file(file, fs::path(data) / "content" / "scenes" / GetParam());
        eng.world().SetBuild({"scenes/" + GetParam()});
    }
};

}  // namespace

TEST_P(LevelFileTest, KeepsTheContractAndIsFair) {
    // Scenes are loaded by bare name: levels/w1c0c0l1.yaml becomes w1c0c0l1.
    const std::string name = fs::path(GetParam()).stem().string();
    engine::Scene* scene = eng.world().LoadSceneNow(name);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->Idea().empty()) << "a level file starts with its idea";
    engine::World& w = eng.world();
    // Fatal checks, because the lines below use these objects without testing for null.
    ASSERT_EQ(w.FindAllWithTag("Respawn").size(), 1u);
    ASSERT_EQ(w.FindAllWithTag("WinGame").size(), 1u);
    ASSERT_EQ(w.FindAllWithTag("FinalLevel").size(), 1u);
    const glm::vec3 spawn = w.FindWithTag("Respawn")->transform().Position();
    const float finish = w.FindWithTag("WinGame")->transform().Position().x;
    EXPECT_GT(w.FindWithTag("FinalLevel")->transform().Position().x, finish);

    // Checkpoints: at least one, away from the origin, with its trigger too tall to jump over.
    const auto checks = w.FindAllWithTag("check");
    EXPECT_FALSE(checks.empty());
    for (engine::Object* c : checks) {
        EXPECT_GT(c->transform().Position().x, spawn.x + 12) << c->Path();
        auto* box = c->Get<engine::BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger) << c->Path();
        // The top of the box must be above 5.2: a center at 2 with a height of 6 reaches only 5
        // and fails.
        EXPECT_GT(box->center.y + box->size.y / 2, 2.8f + 1.4f + 1) << c->Path();
    }
    // Hazards only hurt through triggers, none in the first 12 units; ground is walkable ground.
    for (auto* col : w.FindAllOfType<engine::Collider>()) {
        engine::Object& o = col->object();
        if (o.CompareTag("sword")) {
            EXPECT_TRUE(col->isTrigger) << o.Path();
            // Measured at the object's position, not the collider's edge: with the spawn at 2, it
            // must be beyond 12.
            EXPECT_GT(o.transform().Position().x, spawn.x + 10) << o.Path();
        }
        if (o.CompareTag("ground")) EXPECT_EQ(o.Layer(), 10) << o.Path();
        if (o.CompareTag("combo") || o.CompareTag("esteira")) EXPECT_TRUE(col->isTrigger) << o.Path();
    }
    // A clean run at the knight's speed is 20 to 60 seconds, waits included.
    EXPECT_GT((finish - spawn.x) / 4.88f, 15) << "too short";
    // Pure running time, with no waits counted: the distance must lie between about 73 and 244
    // units. A spawn at 2 and a finish at 200 give 40.6 seconds.
    EXPECT_LT((finish - spawn.x) / 4.88f, 50) << "too long";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFileTest, ::testing::ValuesIn(LevelFiles()), [](const auto& info) {
    std::string n = fs::path(info.param).stem().string();
    // Test names in gtest may hold only letters, digits and underscores. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
