// The map's decor: the level icons' fade, the castle banners, the padlocks' keys and the chapter portrait.
#include "core/player_prefs.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "map_fixture.h"
#include "menus/levels/level_script.h"
#include "menus/map/banner_move.h"
#include "menus/map/chapter_icon_update.h"
#include "menus/map/icon_script.h"
#include "ui/multipage_window.h"

using Ledgerwick::PlayerPrefs;

// Drives the loaded map by frames and seconds, then reads back what the player would see: active
// objects, animator flags, positions and the veil's dissolve. The tests start from the fixture's
// Load, which hands back the map's WorldMove; the worlds it holds give the icons, pager and banner
// anchors that the decor components work on, while moving it or setting its chapter decides which
// castle or portrait is meant. Stored keys are written before Load, so the map finds them as it
// starts.
TEST_F(MapTest, IconsFadeInOneAFrameForTheFirstChapterThenTheRestWithThePager) {
    WorldMove& hub = Load();
    World& w = hub.worlds[0];
    w.allStages->SetActive(true);  // icons on a hidden board have no animators running
    w.stage.clear();
    std::vector<engine::Animator*> fades;
    for (int i = 0; i < 40; ++i) {
        auto& o = engine::Object::Create("Icon" + std::to_string(i), w.allStages.Get());
        w.stage.push_back(&o.Add<LevelScript>());
        auto& a = o.Add<engine::Animator>();
        a.controller = engine::Assets::Load<engine::AnimatorController>("scenes/icon_fade.yaml");
        fades.push_back(&a);
    }
    // Switched off by hand so that finding it active at the end proves the fade switched it on.
    w.paginator->object().SetActive(false);
    Step();
    auto faded = [&] {
        int n = 0;
        for (auto* a : fades) n += a->GetBool("Fade");
        return n;
    };
    hub.object().Get<IconScript>()->Show();
    // The first sample is taken before a step, since Show fades one icon at once. With the 17
    // steps below that makes 18 samples: 1 to 16 for the first chapter, then 40 twice, as the
    // other 24 icons come together in the frame after the sixteenth.
    std::vector<int> perFrame{faded()};
    for (int i = 0; i < 17; ++i) {
        Step();
        perFrame.push_back(faded());
    }
    std::vector<int> expected;
    for (int i = 1; i <= 16; ++i) expected.push_back(i);
    expected.push_back(40);
    expected.push_back(40);
    EXPECT_EQ(perFrame, expected);
    EXPECT_TRUE(w.paginator->object().ActiveSelf());

    hub.object().Get<IconScript>()->Hide();
    EXPECT_EQ(faded(), 0);
    EXPECT_FALSE(w.paginator->object().ActiveSelf());
}

TEST_F(MapTest, BannersUnrollAfterStillnessAndRollUpWhenTheMapMoves) {
    WorldMove& hub = Load();
    Settle(hub);
    auto& bm = *hub.object().Get<BannerMove>();
    EXPECT_FALSE(bm.bannerL->ActiveSelf());
    // The margin of 0.2 seconds carries the wait past timeToOpen, which counts from the moment the
    // camera is still, hence the Settle before it.
    Seconds(bm.timeToOpen + 0.2);
    ASSERT_TRUE(bm.bannerL->ActiveSelf());
    ASSERT_TRUE(bm.bannerR->ActiveSelf());
    EXPECT_EQ(bm.state, BannerMove::bannerState::open);
    // The flag is false while the banners stand open and true once they roll up, so the two halves
    // of this test read it in opposite senses.
    EXPECT_FALSE(bm.animBannerL->GetBool("mudaBanner"));
    glm::vec3 gate = hub.worlds[0].castleBannerPos->transform().Position();
    EXPECT_LT(glm::distance(bm.transform().Position(), gate), 0.01f);
    EXPECT_LT(glm::distance(bm.bannerL->transform().Position(), hub.worlds[0].bannerPosLeft->transform().Position()),
              0.01f);

    hub.MoveIndex(true);
    Step(3);
    EXPECT_EQ(bm.state, BannerMove::bannerState::closed);
    EXPECT_TRUE(bm.animBannerL->GetBool("mudaBanner"));
    EXPECT_TRUE(bm.animBannerR->GetBool("mudaBanner"));
    // They stand again at the next castle once the camera is there and still.
    Settle(hub);
    Seconds(bm.timeToOpen + 0.2);
    EXPECT_EQ(bm.state, BannerMove::bannerState::open);
    EXPECT_LT(glm::distance(bm.bannerR->transform().Position(), hub.worlds[1].bannerPosRight->transform().Position()),
              0.01f);
}

TEST_F(MapTest, AnOpenedPadlockIsGoneWhenTheMapNextLoads) {
    // The key counts castles from 1 and the scene's objects count from 0: "lock2" removes the
    // padlock of Castle1, and its neighbours on both sides keep theirs.
    PlayerPrefs::SetInt("lock2", 1);
    Load();
    EXPECT_TRUE(Find("Diorama/Castle0/Padlock")->ActiveSelf());
    EXPECT_FALSE(Find("Diorama/Castle1/Padlock")->ActiveSelf());
    EXPECT_TRUE(Find("Diorama/Castle2/Padlock")->ActiveSelf());
}

TEST_F(MapTest, TheMapOpensThroughCloudThatMeltsAndIsPutAway) {
    Load();
    engine::Object* veil = Find("MapCamera/Veil");
    ASSERT_NE(veil, nullptr);
    auto puffs = veil->GetAllInChildren<engine::render::Renderer>(true);
    ASSERT_FALSE(puffs.empty());
    // Looks the material up afresh at each call, through the first puff, which stands for the
    // whole veil. 0 is whole cloud and 1 is fully melted.
    auto dissolve = [&] { return puffs.front()->SharedMaterial(0)->dissolve; };
    EXPECT_LT(dissolve(), 0.1f) << "whole as the map opens";
    // Caught midway on purpose: at 0.6 seconds the cloud is partly melted and still drawn, and by
    // 1.8 seconds in total it is melted and switched off.
    Seconds(0.6);
    EXPECT_GT(dissolve(), 0.2f);
    EXPECT_LT(dissolve(), 1.0f);
    EXPECT_TRUE(veil->ActiveSelf());
    Seconds(1.2);
    EXPECT_FLOAT_EQ(dissolve(), 1.0f);
    EXPECT_FALSE(veil->ActiveSelf()) << "gone, it is no longer drawn";
}

TEST_F(MapTest, TheChapterPortraitFollowsTheChapterShown) {
    WorldMove& hub = Load();
    auto& o = engine::Object::Create("Portraits");
    auto& icons = o.Add<ChapterIconUpdate>();
    icons.worldMoveScript = &hub;
    engine::Object* each[4];
    const char* names[] = {"Knight", "BlackKnight", "Jester", "IronJester"};
    for (int i = 0; i < 4; ++i) each[i] = &engine::Object::Create(names[i], &o);
    icons.knight = each[0];
    icons.blackKnight = each[1];
    icons.jester = each[2];
    icons.ironJester = each[3];
    // Indexed by chapter, giving the place of its portrait in `each`. The first three chapters
    // share the Knight, and -1 equals no index, so chapter 6 expects the four portraits hidden.
    const int shownFor[] = {0, 0, 0, 1, 2, 3, -1};
    for (int chapter = 0; chapter < 7; ++chapter) {
        hub.chapterIndex = chapter;
        Step();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(each[i]->ActiveSelf(), i == shownFor[chapter]) << chapter << " " << i;
    }
}
