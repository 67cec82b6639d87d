// The kit's segments and bombs on the game's own content.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string>
#include <vector>

#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/register.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game_content_fixture.h"
#include "level/register.h"

namespace {

// The level's types, physics and animation over the given scenes, which make the build in that order.
class LevelScenesTest : public GameContentTest {
protected:
    void Open(const char* name, const std::vector<std::filesystem::path>& scenes) {
        MakeContent(name, scenes);
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        level::RegisterLevelTypes();
        engine::InstallPhysics(eng);
        engine::InstallAnimation(eng);
        std::vector<std::string> build;
        for (const auto& scene : scenes) build.push_back("scenes/" + scene.filename().string());
        eng.world().SetBuild(build);
    }
};

class SegmentsTest : public LevelScenesTest {
protected:
    void SetUp() override { Open("level", {Fixture("level/BombYard.yaml"), Fixture("level/Meadow.yaml")}); }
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

TEST_F(SegmentsTest, ABlastThatNoBombClearsGoesByItselfAfterFiveSeconds) {
    ASSERT_NE(eng.world().LoadSceneNow("Meadow"), nullptr);
    Step();
    ASSERT_NE(engine::SceneLoader::Spawn(engine::Template{"kit/explosion"}), nullptr);
    Seconds(4.9);
    EXPECT_EQ(Explosions(), 1);
    Seconds(0.2);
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

// What hurts is never larger than what is drawn: every hazard's collider, wherever its swing, spin or
// throw has taken it, lies within the drawn part it belongs to, as the player sees it from the side (x
// and y; a hazard may reach deeper than it is drawn, across the track, so that it cannot be passed
// beside it).
class HazardShapesTest : public LevelScenesTest {
protected:
    void SetUp() override { Open("hazards", {GameContent() / "scenes" / "SegmentGallery.yaml"}); }
    /// The world box around a hazard's box or sphere, or an empty one.
    static engine::render::Bounds Hurt(engine::Object& o) {
        engine::render::Bounds hurt;
        if (auto* box = o.Get<engine::BoxCollider>()) {
            for (int c = 0; c < 8; ++c) {
                const glm::vec3 sign(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1);
                hurt.Encapsulate(o.transform().TransformPoint(box->center + box->size * 0.5f * sign));
            }
        } else if (auto* ball = o.Get<engine::SphereCollider>()) {
            const glm::vec3 s = glm::abs(o.transform().LossyScale());
            const float r = ball->radius * std::max({s.x, s.y, s.z});
            const glm::vec3 at = o.transform().TransformPoint(ball->center);
            hurt.Encapsulate(at - glm::vec3(r));
            hurt.Encapsulate(at + glm::vec3(r));
        }
        return hurt;
    }
};

TEST_F(HazardShapesTest, EveryHurtfulShapeLiesWithinWhatIsDrawn) {
    ASSERT_NE(eng.world().LoadSceneNow("SegmentGallery"), nullptr);
    int checked = 0;
    for (int moment = 0; moment < 8; ++moment) {
        Seconds(0.45);
        for (engine::Object* o : eng.world().FindAllWithTag("sword")) {
            auto* r = o->Get<engine::render::Renderer>();
            const engine::render::Bounds hurt = Hurt(*o);
            if (!r || hurt.Empty()) continue;
            const engine::render::Bounds drawn = r->WorldBounds();
            constexpr float kSlack = 0.05f;  // bevels and rounding
            for (int axis = 0; axis < 2; ++axis) {
                EXPECT_GE(hurt.min[axis], drawn.min[axis] - kSlack) << o->Path() << ", axis " << axis;
                EXPECT_LE(hurt.max[axis], drawn.max[axis] + kSlack) << o->Path() << ", axis " << axis;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 8 * 5) << "the blades, the turret's bullets, the crusher, the catapult and the spikes";
}
