// The minimap's icon and marks, the jump meter's needle, and the graveyard's tombs.
#include "level/hud/minimap.h"

#include <gtest/gtest.h>

#include "core/character_database.h"
#include "engine/animation/register.h"
#include "engine/widgets/rect_transform.h"
#include "hud_fixture.h"

namespace {

using engine::widgets::RectTransform;

// Checks the strip that maps the knight's run onto the minimap, then the jump meter's angle and
// the graveyard's stock of tombs. The minimap tests call Build to lay out a 100 unit run from x =
// 10 to x = 110, and then compare marks by their anchored x on the strip. The start, the
// checkpoints and the finish are in the world before the map is spawned and stepped. The jump
// meter needs no scene, and the graveyard test makes its own hub without a minimap.
class MinimapTest : public HudTest {
protected:
    void Build(std::initializer_list<float> checkpointsX) {
        engine::Object::Create("Spawn").SetTag("Respawn");
        MakeHub();
        for (float x : checkpointsX) AddCheckpoint(x);
        engine::Object& finish = engine::Object::Create("Finish");
        finish.SetTag("WinGame");
        finish.transform().SetPosition({110, 0, 0});
        engine::World::Current().FindWithTag("Respawn")->transform().SetPosition({10, 0, 0});
        engine::Object* o = SpawnOnCanvas("Minimap");
        ASSERT_NE(o, nullptr);
        map = o->Get<MinimapControl>();
        hub->MinimapManager = map;
        Step();
    }
    // Measured in the strip's own units, not in world units.
    static float X(const engine::Object& o) { return o.Get<RectTransform>()->anchoredPosition.x; }
    MinimapControl* map = nullptr;
};

TEST_F(MinimapTest, TheKnightsIconRunsFromTheStartToTheEndOfTheStrip) {
    Build({});
    const float width = map->progress->object().Get<RectTransform>()->sizeDelta.x;
    for (auto [x, at] : {std::pair{10.0f, 0.0f}, {60.0f, 0.5f}, {110.0f, 1.0f}}) {
        knight->transform().SetPosition({x, 0, 0});
        Step();
        EXPECT_NEAR(X(map->knight->object()), at * width, 0.01f) << x;
    }
}

// The character played, and the face the icon shows: the Chubby Knight has none of his own on the
// strip and runs as the Knight.
class MinimapFaceTest : public MinimapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The animation has to be installed before Build spawns the map, or no face would be switched
    // on for the character.
    void SetUp() override {
        MinimapTest::SetUp();
        engine::InstallAnimation(eng);  // the faces are the icon's animation
    }
};

// The character is chosen before Build, so the map starts with it. All four faces are checked, so
// a second face left on fails as surely as a missing one.
TEST_P(MinimapFaceTest, TheIconShowsTheFaceOfTheCharacterPlayed) {
    const auto [character, face] = GetParam();
    const CharacterAsset* asset = CharacterDatabase::GetAsset(character);
    ASSERT_NE(asset, nullptr);
    CharacterDatabase::SetCurrentCharacter(*asset);
    Build({});
    Step();
    for (int i = 0; i < 4; ++i) {
        const engine::Object* f = map->knight->object().Find("Face" + std::to_string(i));
        ASSERT_NE(f, nullptr) << i;
        EXPECT_EQ(f->ActiveSelf(), i == face) << "face " << i;
    }
}

// Each pair is character, then face; the last one sends character 4 to face 0.
INSTANTIATE_TEST_SUITE_P(Characters, MinimapFaceTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3},
                                           std::pair{4, 0}));

// Signs stand at their distance from the start times ratio, so x = 20 gives 10 * ratio and x = 100
// gives 90 * ratio. The size is asserted first because the loop indexes five signs.
TEST_F(MinimapTest, EveryCheckpointGetsASignAndCopiesAreMadeWhenTheyRunOut) {
    Build({20, 35, 60, 85, 100});
    ASSERT_EQ(map->Checkpoints().size(), 5u);  // three prepared, two copies
    for (int i = 0; i < 5; ++i) {
        const engine::Object& sign = map->Checkpoints()[i]->object();
        EXPECT_TRUE(sign.ActiveSelf());
        EXPECT_EQ(sign.Parent(), map->CheckpointSignsParent.Get());
    }
    EXPECT_NEAR(X(map->Checkpoints()[0]->object()), 10 * map->ratio, 0.01f);
    EXPECT_NEAR(X(map->Checkpoints()[4]->object()), 90 * map->ratio, 0.01f);
}

// Each tomb keeps the place where the knight stood when it was put down: the fourth, at x = 80,
// lies at 70 * ratio. A reset switches the tombs off but leaves them in the list, and the knight's
// own mark stays enabled.
TEST_F(MinimapTest, TombsMarkWhereTheKnightFellUntilTheMapIsReset) {
    Build({});
    for (float x : {20.0f, 40.0f, 60.0f, 80.0f}) {
        knight->transform().SetPosition({x, 0, 0});
        Step();
        map->PlaceMinimapTomb();
    }
    ASSERT_EQ(map->Tombs().size(), 4u);
    EXPECT_NEAR(X(map->Tombs()[3]->object()), 70 * map->ratio, 0.01f);
    for (auto& t : map->Tombs()) EXPECT_TRUE(t->object().ActiveSelf());
    map->ResetMap();
    for (auto& t : map->Tombs()) {
        EXPECT_FALSE(t->object().ActiveSelf());
        EXPECT_FALSE(t->Enabled());
    }
    EXPECT_TRUE(map->knight->Enabled());
}

// The angle falls by 90 degrees over one jumpHeight, so half a jump gives 135 - 45 = 90. Heights
// of 9 and 0 lie outside the jump and are held at the two ends.
TEST(JumpMeter, TheNeedleSwingsFromGroundToAFullJumpAndNoFurther) {
    JumpHeightMeter m;
    m.initHeight = 1;
    EXPECT_FLOAT_EQ(m.AngleFor(1), 135);
    EXPECT_FLOAT_EQ(m.AngleFor(1 + m.jumpHeight), 45);
    EXPECT_FLOAT_EQ(m.AngleFor(1 + m.jumpHeight / 2), 90);
    EXPECT_FLOAT_EQ(m.AngleFor(9), 45);
    EXPECT_FLOAT_EQ(m.AngleFor(0), 135);
}

TEST_F(MinimapTest, TheGraveyardReusesKickedTombsAndMakesMoreWhenAllLie) {
    MakeHub();
    engine::Object* yard = engine::SceneLoader::Spawn(engine::Template{"level/graveyard"});
    ASSERT_NE(yard, nullptr);
    auto* graves = yard->Get<Graveyard>();
    Step();
    for (int i = 0; i < 4; ++i) graves->PlaceTomb({2.0f * i, 0.5f, 0});
    ASSERT_EQ(graves->Tombs().size(), 4u);
    for (auto& t : graves->Tombs()) EXPECT_TRUE(t->ActiveSelf());
    EXPECT_FLOAT_EQ(graves->Tombs()[3]->transform().Position().x, 6);

    // The checks at 1.5 s and 2.1 s bracket the moment the kicked tomb goes. Only once it is
    // inactive can the next PlaceTomb take it again.
    graves->Tombs()[0]->Get<TombScript>()->RemoveTomb(2, 0);  // kicked away
    Seconds(1.5);
    EXPECT_TRUE(graves->Tombs()[0]->ActiveSelf());
    Seconds(0.6);
    EXPECT_FALSE(graves->Tombs()[0]->ActiveSelf());
    graves->PlaceTomb({30, 0.5f, 0});
    EXPECT_TRUE(graves->Tombs()[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(graves->Tombs()[0]->transform().Position().x, 30);
    // Still four: the new tomb at x = 30 is the first one moved, not a fifth.
    EXPECT_EQ(graves->Tombs().size(), 4u);

    graves->ResetGraveyard();
    Seconds(0.1);
    for (auto& t : graves->Tombs()) EXPECT_FALSE(t->ActiveSelf());
}

}  // namespace
