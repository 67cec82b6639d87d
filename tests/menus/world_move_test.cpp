// The world map's hub: the ring of screens, entering and leaving the castles with and without stars,
// the grants of a first visit, stepping the stage window through a world's icons, and the castle's chapter
// arrows, bullets and hero portrait.
#include <algorithm>

#include "core/current_stars.h"
#include "core/inventory_script.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/animation/animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "map_fixture.h"
#include "menus/levels/level_script.h"
#include "menus/map/dissolve.h"
#include "ui/multipage_window.h"
#include "ui/paginator_control.h"
#include "ui/pop_up.h"

using Ledgerwick::PlayerPrefs;

namespace {

struct RingCase {
    Telas screen;
    int world;
    bool next;
    Telas screenAfter;
    int worldAfter;
};

}  // namespace

TEST_F(MapTest, TheRingTurnsStoreWorldsCameraCharactersAndBack) {
    WorldMove& hub = Load();
    const RingCase cases[] = {
        {Telas::World, 0, true, Telas::World, 1},
        {Telas::World, 1, true, Telas::World, 2},
        {Telas::World, 2, true, Telas::CameraSelection, 2},
        {Telas::CameraSelection, 2, false, Telas::World, 2},
        {Telas::CameraSelection, 2, true, Telas::CharacterSelection, 2},
        {Telas::CharacterSelection, 2, true, Telas::Loja, 2},
        {Telas::Loja, 0, true, Telas::World, 0},
        {Telas::World, 0, false, Telas::Loja, 0},
        {Telas::World, 2, false, Telas::World, 1},
        {Telas::Loja, 0, false, Telas::CharacterSelection, 0},
        {Telas::CharacterSelection, 1, false, Telas::CameraSelection, 1},
    };
    for (const RingCase& c : cases) {
        hub.currentScreen = c.screen;
        hub.worldIndex = c.world;
        hub.MoveIndex(c.next);
        EXPECT_EQ(hub.currentScreen, c.screenAfter) << static_cast<int>(c.screen) << " " << c.world << " " << c.next;
        EXPECT_EQ(hub.worldIndex, c.worldAfter) << static_cast<int>(c.screen) << " " << c.world << " " << c.next;
    }
    // The screens themselves set the world: the store the first, the camera choice the last.
    hub.currentScreen = Telas::Loja;
    hub.worldIndex = 2;
    Step();
    EXPECT_EQ(hub.worldIndex, 0);
    hub.currentScreen = Telas::CameraSelection;
    Step();
    EXPECT_EQ(hub.worldIndex, 2);
}

TEST_F(MapTest, InsideACastleTheRingPagesTheChaptersAndStopsAtBothEnds) {
    WorldMove& hub = Load();
    hub.isLookingLevels = true;
    hub.worlds[0].paginator = nullptr;  // six chapter places stand for the pages
    for (int i = 0; i < 8; ++i) hub.MoveIndex(true);
    EXPECT_EQ(hub.chapterIndex, 5);
    for (int i = 0; i < 8; ++i) hub.MoveIndex(false);
    EXPECT_EQ(hub.chapterIndex, 0);
    EXPECT_EQ(hub.currentScreen, Telas::World);
    // A padlocked castle has no chapters: paging there moves nothing and faults nothing.
    hub.worldIndex = 1;
    hub.MoveIndex(true);
    EXPECT_EQ(hub.chapterIndex, 0);
    EXPECT_EQ(hub.worldIndex, 1);
}

TEST_F(MapTest, TheFirstCastleOpensAfterItsPadlockMeltsAndClosesBehindThePlayer) {
    WorldMove& hub = Load();  // no tutorial state saved: a castle visit like any other
    Settle(hub);
    World& w = hub.worlds[0];
    hub.EnterWorld();
    auto* melt = w.cadeado->Get<DissolveOnClick>();
    ASSERT_NE(melt, nullptr);
    EXPECT_TRUE(melt->dissolve);
    EXPECT_EQ(PlayerPrefs::GetInt("lock1"), 1);
    EXPECT_FALSE(hub.isLookingLevels) << "the castle opens only once the padlock is gone";
    Seconds(2.5);
    EXPECT_FALSE(melt->dissolve);
    EXPECT_TRUE(hub.isLookingLevels);
    EXPECT_TRUE(w.allStages->ActiveSelf());
    EXPECT_TRUE(w.background->ActiveSelf());
    EXPECT_TRUE(w.anim->IsPlaying("open"));
    EXPECT_FALSE(hub.hudButtons->Enabled());
    Seconds(3);
    EXPECT_TRUE(hub.castleHUD->Enabled());
    EXPECT_TRUE(hub.backBT->Enabled());
    EXPECT_FALSE(PaginatorControl::IsVisible());
    // The board stands at its first chapter's place, 12 ahead of the camera, and pages to the next.
    auto at = [&](int c) {
        return glm::distance(w.allStages->transform().Position(), w.chapterPivot[c]->transform().Position());
    };
    EXPECT_LT(at(0), 0.01f);
    glm::vec3 cam = hub.camera->transform().Position();
    EXPECT_NEAR(glm::distance(cam, w.chapterPivot[0]->transform().Position()), 12, 0.01f);
    auto pager = w.paginator;
    w.paginator = nullptr;  // the placeholder pager has no pages
    hub.MoveIndex(true);
    Seconds(1);
    EXPECT_EQ(hub.chapterIndex, 1);
    EXPECT_LT(at(1), 0.01f);
    w.paginator = pager;

    hub.ExitWorld();
    EXPECT_FALSE(hub.isLookingLevels);
    EXPECT_TRUE(hub.hudButtons->Enabled());
    EXPECT_TRUE(w.anim->IsPlaying("close"));
    Seconds(1.2);
    EXPECT_FALSE(w.allStages->ActiveSelf());
    EXPECT_FALSE(w.background->ActiveSelf());
    EXPECT_FALSE(hub.backBT->Enabled());
    EXPECT_TRUE(PaginatorControl::IsVisible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MapTest, APadlockMeltingBehindThePlayersBackOpensNothing) {
    // Where the player looks when the first castle's padlock has melted away.
    struct Case {
        const char* name;
        Telas screen;
        int world;
        bool entersCastle;
    } cases[] = {
        {"still at the castle", Telas::World, 0, true},
        {"at the next castle", Telas::World, 1, false},
        {"at the store", Telas::Loja, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        WorldMove& hub = Load();
        Settle(hub);
        hub.EnterWorld();
        auto* melt = hub.worlds[0].cadeado->Get<DissolveOnClick>();
        ASSERT_TRUE(melt->dissolve);
        hub.currentScreen = c.screen;
        hub.worldIndex = c.world;
        // The camera already stands where the player looks when the melt ends.
        engine::Object* pivot = c.screen == Telas::World ? hub.worlds[static_cast<size_t>(c.world)].cameraPivot.Get()
                                                         : hub.cameraPivot[1].Get();
        for (int i = 0; i < 75 && melt->dissolve; ++i) {
            hub.camera->transform().SetPositionAndRotation(pivot->transform().Position(),
                                                           pivot->transform().Rotation());
            Step();
        }
        ASSERT_FALSE(melt->dissolve);
        Seconds(1.5);
        EXPECT_EQ(hub.isLookingLevels, c.entersCastle);
        EXPECT_EQ(hub.worlds[0].allStages->ActiveSelf(), c.entersCastle);
        EXPECT_FALSE(hub.worlds[1].cadeado->Get<engine::Animation>()->IsPlaying("shake"));
        EXPECT_FALSE(PopUp::IsOpen());
    }
}

TEST_F(MapTest, BeforeTheTutorialTheCastleShowsOnlyTheTutorialsIcon) {
    PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, -1);
    PlayerPrefs::SetInt("lock1", 1);
    WorldMove& hub = Load();
    Settle(hub);
    hub.EnterWorld();
    Seconds(3);
    EXPECT_TRUE(hub.tutorialStage->ActiveSelf());
    EXPECT_FALSE(hub.worlds[0].allStages->ActiveSelf());
    EXPECT_FALSE(hub.chapterInfo->object().ActiveSelf());
    EXPECT_FALSE(hub.castleHUD->Enabled()) << "the first visit leads to the tutorial, not back";
}

TEST_F(MapTest, AWorldEnteredAgainWithinTheSecondKeepsItsBoard) {
    PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, 1);
    PlayerPrefs::SetInt("lock1", 1);
    WorldMove& hub = Load();
    Settle(hub);
    hub.EnterWorld();
    ASSERT_TRUE(hub.isLookingLevels);
    hub.ExitWorld();
    Settle(hub);
    hub.EnterWorld();
    Seconds(1.5);
    EXPECT_TRUE(hub.isLookingLevels);
    EXPECT_TRUE(hub.worlds[0].allStages->ActiveSelf());
}

TEST_F(MapTest, TooFewStarsShakeThePadlockRaiseTheCameraAndSayComingSoon) {
    WorldMove& hub = Load();
    hub.worldIndex = 1;
    Settle(hub);
    World& w = hub.worlds[1];
    glm::vec3 door = w.doorPosition->transform().Position();
    hub.EnterWorld();
    EXPECT_TRUE(hub.isLookingLevels);
    EXPECT_TRUE(w.cadeado->Get<engine::Animation>()->IsPlaying("shake"));
    EXPECT_FALSE(hub.hudButtons->Enabled());
    EXPECT_FALSE(PopUp::IsOpen());
    Seconds(1.1);
    EXPECT_TRUE(PopUp::IsOpen());
    EXPECT_TRUE(TextShown("Coming Soon!"));
    EXPECT_NEAR(glm::distance(hub.camera->transform().Position(), door + glm::vec3(0, 10, 0)), 0, 1.0f)
        << "the camera rises to the door while the notice shows";
    EXPECT_TRUE(w.cadeado->ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("lock2"), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MapTest, TheThirdCastleNeverOpensWhateverTheStars) {
    PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, 1);
    WorldMove& hub = Load();
    CurrentStars::SetStars(5000);  // after the map's recount from the level records
    hub.worldIndex = 2;
    Settle(hub);
    hub.EnterWorld();  // the padlock melts first
    Seconds(3);
    hub.EnterWorld();
    Step();
    EXPECT_FALSE(hub.isLookingLevels);
    EXPECT_FALSE(hub.worlds[2].anim->IsPlaying("open"));
    EXPECT_TRUE(hub.hudButtons->Enabled());
    EXPECT_TRUE(errors.empty());
}

namespace {

struct GrantCase {
    const char* name;
    int tutorial;  // "stgComplt0" before the visit; 99 leaves it absent
    bool hadStarter;
    int shield;  // before the visit
    int shieldAfter;
    int checkpointsAfter;
    bool starterAfter;
};

void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class GrantTest : public MapTest, public ::testing::WithParamInterface<GrantCase> {};

}  // namespace

TEST_P(GrantTest, TheFirstVisitGivesTheStarterStockOnce) {
    const GrantCase& c = GetParam();
    toursSeen = false;
    if (c.tutorial != 99) PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, c.tutorial);
    if (c.hadStarter) {
        PlayerPrefs::SetInt("TdM2Access", 2);
        PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 0);
    }
    PlayerPrefs::SetInt(PrefKeys::POWER_SHIELD, c.shield);
    Load();
    EXPECT_EQ(InventoryScript::shield, c.shieldAfter);
    EXPECT_EQ(InventoryScript::checkpoint, c.checkpointsAfter);
    EXPECT_EQ(PlayerPrefs::HasKey("TdM2Access"), c.starterAfter || c.hadStarter);
    if (c.starterAfter) {
        EXPECT_EQ(PlayerPrefs::GetInt("TdM2Access"), 2);
        EXPECT_EQ(InventoryScript::skipStage, 3);
        EXPECT_EQ(InventoryScript::fast, 3);
        EXPECT_EQ(InventoryScript::slow, 3);
        EXPECT_EQ(InventoryScript::teleport, 1);
    }
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::SETNGS_CAMERA));
}

INSTANTIATE_TEST_SUITE_P(Visits, GrantTest,
                         ::testing::Values(
                             // A first visit with an empty save: the camera's Shield, then the starter's exactly 3.
                             GrantCase{"Empty", 99, false, 0, 3, 21, true},
                             GrantCase{"EarlierShieldsReplaced", 99, false, 7, 3, 21, true},
                             // Before the tutorial was entered, after a read that stored -1: only the camera's Shield.
                             GrantCase{"BeforeTheTutorial", -1, false, 0, 1, 0, false},
                             GrantCase{"AfterTheTutorial", 1, false, 0, 3, 21, true},
                             // Once granted, never again.
                             GrantCase{"Granted", 1, true, 2, 2, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

/// Icons for the first world: 16 of the Knight's first chapter, 16 of his second.
void FillIcons(engine::Object& parent, World& w, int count) {
    w.stage.clear();
    for (int i = 0; i < count; ++i) {
        // Made inactive so that the icon wakes with its coordinates in place, as a loaded one does.
        auto& o = engine::Object::Create("Icon" + std::to_string(i + 1), &parent);
        o.SetActive(false);
        auto& icon = o.Add<LevelScript>();
        icon.world = 1;
        icon.character = 0;
        icon.chapter = i / 16;
        icon.stageNumber = i % 16 + 1;
        icon.SetLevel(WorldDatabase::PeekLevelAt(1, 0, icon.chapter, icon.stageNumber));
        o.SetActive(true);
        w.stage.push_back(&icon);
    }
}

void Shown(int number, int chapter) {
    LevelScript::currentWorld = 1;
    LevelScript::currentCharacter = 0;
    LevelScript::currentChapter = chapter;
    LevelScript::currentNumber = number;
    LevelScript::currentWorldGlobalStageID = number + 16 * chapter;
}

}  // namespace

TEST_F(MapTest, TheStageWindowStepsWithinTheShownWorldsIcons) {
    WorldMove& hub = Load();
    FillIcons(hub.object(), hub.worlds[0], 32);
    auto& counter = hub.object().Add<StarCounter>();
    counter.allStages.resize(1);
    counter.allStages[0].capitulos.resize(2);
    counter.allStages[0].capitulos[1].neededStars = 50;

    // At either end nothing moves, whichever level was opened before.
    Shown(1, 0);
    hub.CallStageInfo(0, -1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 1);
    Shown(16, 1);
    hub.CallStageInfo(0, 1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 32);
    // Within a chapter it steps.
    Shown(5, 0);
    hub.CallStageInfo(0, 1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 6);
    EXPECT_EQ(hub.chapterIndex, 0);
    EXPECT_FALSE(PopUp::IsOpen());
    // Into a chapter that needs more stars: refused, and the window stays where it was.
    Shown(16, 0);
    hub.CallStageInfo(0, 1);
    Step();
    EXPECT_TRUE(TextShown("Chapter locked"));
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 16);
    EXPECT_EQ(hub.chapterIndex, 0);
    PopUp::Close();
    // With the stars it goes through.
    PrefKeys::SetTotalStarsEarned(50);
    hub.CallStageInfo(0, 1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 17);
    EXPECT_EQ(hub.chapterIndex, 1);
    // A padlocked world has no icons: stepping there faults nothing and moves nothing.
    Shown(5, 0);
    hub.CallStageInfo(1, 1);
    hub.CallStageInfo(7, 1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 5);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MapTest, SteppingFindsTheOpenChapterByItsCharactersKeyAndStopsWhereThereIsNone) {
    WorldMove& hub = Load();
    FillIcons(hub.object(), hub.worlds[0], 32);
    PrefKeys::SetTotalStarsEarned(200);
    // The Knight's chapters keyed by a number that is not their place in the world's lists.
    WorldDatabase::GetWorldAssets()[0]->characters[0].characterId = 9;
    for (auto& icon : hub.worlds[0].stage) icon->character = 9;
    Shown(2, 1);
    LevelScript::currentCharacter = 9;
    hub.CallStageInfo(0, 1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 19);
    EXPECT_EQ(hub.chapterIndex, 1);
    // A character the world has no chapters for: nothing to step from, nothing moves.
    Shown(2, 1);
    LevelScript::currentCharacter = 4;
    hub.CallStageInfo(0, 1);
    EXPECT_EQ(LevelScript::currentWorldGlobalStageID, 18);
    EXPECT_EQ(hub.chapterIndex, 1);
    EXPECT_FALSE(PopUp::IsOpen());
}

TEST_F(MapTest, InsideTheCastleArrowsPageTheChaptersAndTheRibbonShowsEachChaptersHero) {
    PlayerPrefs::SetInt("lock1", 1);
    PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, 1);
    WorldMove& hub = Load();
    Settle(hub);
    hub.EnterWorld();
    Seconds(3);
    ASSERT_TRUE(hub.isLookingLevels);
    engine::Object* prev = Find("HUD/Castle/Prev");
    engine::Object* next = Find("HUD/Castle/Next");
    auto hero = [&] {
        std::string shown;
        for (const char* name : {"Knight", "BlackKnight", "Jester", "IronJester"})
            if (Find(std::string("Boards/ChapterInfo/") + name)->ActiveSelf()) shown += name;
        return shown;
    };
    auto bullet = [&](int i) { return Find("HUD/Castle/Bullets/B" + std::to_string(i))->transform().LocalScale().x; };
    const char* heroes[] = {"Knight", "Knight", "Knight", "BlackKnight", "Jester", "IronJester"};
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(hub.chapterIndex, c);
        EXPECT_EQ(prev->ActiveSelf(), c > 0);
        EXPECT_EQ(next->ActiveSelf(), c < 5);
        EXPECT_EQ(hero(), heroes[c]);
        EXPECT_FLOAT_EQ(bullet(c), 1.0f);
        EXPECT_FLOAT_EQ(bullet(c == 0 ? 1 : 0), 0.75f);
        if (c < 5) next->Get<engine::widgets::Button>()->Press();
        Seconds(1);
    }
    prev->Get<engine::widgets::Button>()->Press();
    Seconds(1);
    EXPECT_EQ(hub.chapterIndex, 4);
    // Each arrow's picture nudges outwards, its own way, while the button stays put for the finger.
    const glm::vec3 prevAt = prev->transform().LocalPosition(), nextAt = next->transform().LocalPosition();
    float prevOut = 0, nextOut = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        prevOut = std::max(prevOut, 32 - prev->Find("Icon")->transform().LocalPosition().x);
        nextOut = std::max(nextOut, next->Find("Icon")->transform().LocalPosition().x + 32);
    }
    EXPECT_GT(prevOut, 5.0f);
    EXPECT_GT(nextOut, 5.0f);
    EXPECT_EQ(prev->transform().LocalPosition(), prevAt);
    EXPECT_EQ(next->transform().LocalPosition(), nextAt);
    // A window over the map takes the arrows away.
    MenuInput::SetStopAllInteraction(true);
    Step();
    EXPECT_FALSE(prev->ActiveSelf());
    EXPECT_FALSE(next->ActiveSelf());
    EXPECT_TRUE(errors.empty());
}
