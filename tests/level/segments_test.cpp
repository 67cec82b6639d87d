// The kit's segments and bombs on the game's own content.
#include <gtest/gtest.h>

#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/physics/register.h"
#include "game_content_fixture.h"
#include "level/register.h"

namespace {

class SegmentsTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("level", {Fixture("level/BombYard.yaml"), Fixture("level/Meadow.yaml")});
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        level::RegisterLevelTypes();
        engine::InstallPhysics(eng);
        engine::InstallAnimation(eng);
        eng.world().SetBuild({"scenes/BombYard.yaml", "scenes/Meadow.yaml"});
    }
    int Explosions() {
        int n = 0;
        for (engine::Scene* s : eng.world().LoadedScenes())
            for (engine::Object* r : s->Roots())
                if (r->Name() == "Explosion" || r->Find("Explosion")) ++n;
        for (engine::Object* r : eng.world().Persistent().Roots())
            if (r->Name() == "Explosion" || r->Find("Explosion")) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SegmentsTest, BombExplodesWhenHiddenInPlayAndNotWhenItsSceneGoes) {
    engine::Scene* yard = eng.world().LoadSceneNow("BombYard");
    ASSERT_NE(yard, nullptr);
    Step();
    engine::Object* bomb = yard->Find("Bomb");
    bomb->SetActive(false);
    Step();
    EXPECT_EQ(Explosions(), 1);
    Seconds(1);  // removed after its delay
    EXPECT_EQ(Explosions(), 0);

    bomb->SetActive(true);
    Step();
    ASSERT_NE(eng.world().LoadSceneNow("Meadow"), nullptr);
    Step();
    EXPECT_EQ(Explosions(), 0);

    ASSERT_NE(eng.world().LoadSceneNow("BombYard"), nullptr);
    Step();
    eng.Shutdown();  // the game's end
    EXPECT_EQ(Explosions(), 0);
}

TEST_F(SegmentsTest, BeltCarriesForwardOnlyWhenTurnedZeroAboutY) {
    engine::Scene* yard = eng.world().LoadSceneNow("BombYard");
    ASSERT_NE(yard, nullptr);
    Step();
    engine::Object* forward = yard->Find("Segments/01 belt/Carry");
    engine::Object* backward = yard->Find("Segments/02 belt/Carry");
    ASSERT_TRUE(forward && backward);
    EXPECT_EQ(forward->Tag(), "esteira");
    EXPECT_NEAR(forward->transform().LocalEulerAngles().y, 0, 1e-3f);
    EXPECT_GT(std::abs(backward->transform().LocalEulerAngles().y), 1);
    // The second belt starts where the first ends, and its arrows point left.
    EXPECT_NEAR(yard->Find("Segments/02 belt")->transform().Position().x, 4, 1e-4f);
    engine::Object* arrows = yard->Find("Segments/02 belt/Belt/ground_belt/Arrows");
    ASSERT_NE(arrows, nullptr);
    EXPECT_NEAR(glm::dot(arrows->transform().Right(), glm::vec3(1, 0, 0)), -1, 1e-3f);
}
