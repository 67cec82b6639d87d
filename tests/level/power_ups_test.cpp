// Power-ups: how long each effect lasts, placing buttons into slots by click and by drag, the flags of
// what was used in an attempt, and the tutorial's own stock.
#include "level/hud/power_ups.h"

#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "engine/time/time.h"
#include "hud_fixture.h"

namespace {

using Ledgerwick::PlayerPrefs;

// Tests the power-up manager together with its board, slots and buttons, wired by hand onto the
// hub that the fixture makes. Build leaves the board open, the state in which buttons can be
// picked and dragged into slots. Tests then either call UsePowerUp directly or go through clicks
// and drags. Stock and levels are shared static state in InventoryScript, while the used flags and
// the running effect belong to the manager.
class PowerUpsTest : public HudTest {
protected:
    void Build(bool tutorial = false) {
        MakeHub(tutorial);
        board = SpawnOnCanvas("PowerUps");
        ASSERT_NE(board, nullptr);
        overlay = engine::SceneLoader::Spawn(engine::Template{"level/hud/slow_overlay"}, board);
        mgr = &hub->object().Add<PowerUpManager>();
        hub->PowerUpManager = mgr;
        mgr->PowerUpsBoard = board->Find("Board");
        for (const char* s : {"Slots/Slot0", "Slots/Slot1", "Slots/Slot2", "Slots/Slot3"})
            mgr->Slots.emplace_back(board->Find(s)->Get<PowerUpSlot>());
        // The order matters: Button finds its entry by the number of the PowerUp value, so this
        // list has to follow the enum.
        for (const char* b :
             {"Board/HomeFast/Fast", "Board/HomeTeleport/Teleport", "Board/HomeSlow/Slow", "Board/HomeShield/Shield"})
            mgr->PowerUpButtons.emplace_back(board->Find(b)->Get<PowerUpButtons>());
        mgr->SelectedButtonHint = board->Find("SelectedHint")->Get<engine::widgets::Image>();
        mgr->SlowImage = overlay->Get<engine::widgets::Image>();
        // The manager gets a frame with all its references set before the board is opened.
        Step();
        mgr->SetBoardPanel(true);
        Step();
    }
    PowerUpButtons& Button(PowerUp p) { return *mgr->PowerUpButtons[static_cast<int>(p)]; }
    PowerUpSlot& Slot(int i) { return *mgr->Slots[i]; }
    // Makes the event of a pointer resting on the given object, which OnEndDrag reads as the place
    // of the drop.
    static engine::widgets::PointerEvent Over(engine::Object& o) {
        engine::widgets::PointerEvent e;
        e.current = &o;
        return e;
    }

    engine::Object* board = nullptr;
    engine::Object* overlay = nullptr;
    PowerUpManager* mgr = nullptr;
};

// Level 9 lies past the longest step and still gives Fast its 10 s of level 5. Teleport and None
// have no duration, so they give 0.
TEST(PowerUpDurations, GrowWithTheLevel) {
    struct Case {
        PowerUp p;
        int level, seconds;
    } cases[] = {{PowerUp::Fast, 0, 2},     {PowerUp::Fast, 3, 6},  {PowerUp::Fast, 5, 10},  {PowerUp::Slow, 0, 4},
                 {PowerUp::Slow, 3, 8},     {PowerUp::Slow, 5, 15}, {PowerUp::Shield, 1, 5}, {PowerUp::Shield, 5, 15},
                 {PowerUp::Teleport, 4, 0}, {PowerUp::Fast, 9, 10}, {PowerUp::None, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PowerUpManager::MaxDuration(c.p, c.level), c.seconds) << static_cast<int>(c.p) << " " << c.level;
}

// The bar counts real seconds while the game runs, whatever the frame rate or Slow's own clock.
TEST_F(PowerUpsTest, AnEffectLastsItsSecondsOfRealTimeAtAnyFrameRate) {
    Build();
    InventoryScript::PowerUpsLevel[PowerUp::Fast] = 1;  // 3 s
    for (int fps : {20, 30, 60}) {
        // Each round uses Fast again, so the used flag is cleared and the stock refilled first.
        mgr->ResetAlreadyUsedAll();
        InventoryScript::PowerUpsStock[PowerUp::Fast] = 1;
        mgr->UsePowerUp(PowerUp::Fast);
        EXPECT_EQ(mgr->ActivePower, PowerUp::Fast);
        EXPECT_EQ(knight->SpeedFactor, 2);
        // The two checks fall on either side of the 3 s: still on at 2.85 s, over at 3.10 s.
        StepAt(fps, 2.85);
        EXPECT_EQ(mgr->ActivePower, PowerUp::Fast) << fps;
        StepAt(fps, 0.25);
        EXPECT_EQ(mgr->ActivePower, PowerUp::None) << fps;
        EXPECT_TRUE(mgr->canUsePowerUps);
        EXPECT_EQ(knight->SpeedFactor, 1);
    }
}

// Only the unpaused seconds count: 1 + 0.1 + 2.7 = 3.8 s leaves Slow on, and another 0.35 s makes
// 4.15 s and ends it. The 5 s of the pause add nothing. Slow must also set its half speed again by
// itself after the resume puts the clock at 1.
TEST_F(PowerUpsTest, APauseHoldsSlowAndItsBarAndAResumeGivesSlowItsClockBack) {
    Build();
    mgr->UsePowerUp(PowerUp::Slow);  // level 0: 4 s
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    StepAt(60, 1);
    engine::Time::SetTimeScale(0);  // paused
    StepAt(60, 5);
    EXPECT_EQ(mgr->ActivePower, PowerUp::Slow);
    engine::Time::SetTimeScale(1);  // a resume that knows nothing of Slow
    StepAt(60, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    StepAt(60, 2.7);
    EXPECT_EQ(mgr->ActivePower, PowerUp::Slow);
    StepAt(60, 0.35);
    EXPECT_EQ(mgr->ActivePower, PowerUp::None);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

// One second into the 2 s fade the overlay is at 0.5, and it is full by 2.1 s. Ending the effects
// puts the clock back to full speed, so 2 s of stepping is half of the 4 s fade out. The tolerance
// leaves room for whole frames at 30 a second.
TEST_F(PowerUpsTest, SlowFadesItsOverlayInOverAQuarterOfItsTime) {
    Build();
    InventoryScript::PowerUpsLevel[PowerUp::Slow] = 3;  // 8 s: in over 2 s
    auto& img = *mgr->SlowImage;
    EXPECT_FLOAT_EQ(img.Fade().a, 0);
    mgr->UsePowerUp(PowerUp::Slow);
    StepAt(30, 1);
    EXPECT_NEAR(img.Fade().a, 0.5f, 0.05f);
    StepAt(30, 1.1);
    EXPECT_FLOAT_EQ(img.Fade().a, 1);
    mgr->EndAllEffects();  // out over 4 s of game time
    StepAt(30, 2);
    EXPECT_NEAR(img.Fade().a, 0.5f, 0.05f);
}

TEST_F(PowerUpsTest, OnlyOneTimedEffectAtATimeAndTeleportLeavesTheWayOpen) {
    Build();
    AddCheckpoint(5);
    AddCheckpoint(9);
    mgr->UsePowerUp(PowerUp::Teleport);
    // Teleport marks the next unreached checkpoint and no further one. Having no duration, it
    // never becomes the active power, so Fast can follow at once.
    EXPECT_TRUE(checks->CheckPoints[0].second);
    EXPECT_FALSE(checks->CheckPoints[1].second);
    EXPECT_TRUE(mgr->canUsePowerUps);
    EXPECT_EQ(mgr->ActivePower, PowerUp::None);
    mgr->UsePowerUp(PowerUp::Fast);
    // Refused because Fast is still running, and a refused use costs nothing: the Shield stock
    // stays at 2.
    mgr->UsePowerUp(PowerUp::Shield);
    EXPECT_EQ(mgr->ActivePower, PowerUp::Fast);
    EXPECT_FALSE(knight->ShieldActive);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Shield], 2);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Fast], 1);
}

// With no checkpoint left to go to, the use must be turned down before the flag is set or the
// stock is touched.
TEST_F(PowerUpsTest, TeleportWithEveryCheckpointReachedSpendsNothing) {
    Build();
    AddCheckpoint(5);
    checks->CheckPoints[0].second = true;
    mgr->UsePowerUp(PowerUp::Teleport);
    EXPECT_FALSE(mgr->alreadyUsed[PowerUp::Teleport]);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Teleport], 2);
}

// Follows the pick through SelectedButton and its hint, which must change together. Filling a slot
// also ends the pick, so the next click starts afresh.
TEST_F(PowerUpsTest, AClickPicksAButtonAndAFreeSlotTakesIt) {
    Build();
    PowerUpButtons& fast = Button(PowerUp::Fast);
    fast.ClickAndGoBack();
    EXPECT_EQ(mgr->SelectedButton.Get(), &fast);
    EXPECT_TRUE(mgr->SelectedButtonHint->object().ActiveSelf());
    fast.ClickAndGoBack();  // a second click lets go
    EXPECT_EQ(mgr->SelectedButton.Get(), nullptr);
    EXPECT_FALSE(mgr->SelectedButtonHint->object().ActiveSelf());

    fast.ClickAndGoBack();
    Slot(1).OnPointerClick({});
    EXPECT_EQ(fast.CurrentSlot.Get(), &Slot(1));
    EXPECT_EQ(fast.object().Parent(), &Slot(1).object());
    EXPECT_TRUE(Slot(1).IsUsed());
    EXPECT_EQ(mgr->SelectedButton.Get(), nullptr);

    // A click on the slotted one, with another picked, swaps them; without a pick it goes home.
    PowerUpButtons& slow = Button(PowerUp::Slow);
    slow.ClickAndGoBack();
    // Fast is in the slot and Slow is picked, so this click gives Slow the slot and sends Fast to
    // its original parent.
    fast.ClickAndGoBack();
    EXPECT_EQ(slow.CurrentSlot.Get(), &Slot(1));
    EXPECT_EQ(fast.CurrentSlot.Get(), nullptr);
    EXPECT_EQ(fast.object().Parent(), fast.originalParent.Get());
    slow.ClickAndGoBack();
    EXPECT_EQ(slow.CurrentSlot.Get(), nullptr);
    EXPECT_FALSE(Slot(1).IsUsed());
}

// A button's slot and its parent in the scene have to agree after each drop.
TEST_F(PowerUpsTest, ADropOnASlottedButtonSwapsThemAndADropOnNothingSendsItHome) {
    Build();
    PowerUpButtons& fast = Button(PowerUp::Fast);
    PowerUpButtons& shield = Button(PowerUp::Shield);
    fast.OnBeginDrag({});
    fast.OnDrag({});
    fast.OnEndDrag(Over(Slot(2).object()));
    EXPECT_EQ(fast.CurrentSlot.Get(), &Slot(2));

    shield.OnBeginDrag({});
    // The drop lands on the icon, a child of the slotted button, so the slot has to be found from
    // the object under the pointer upwards.
    shield.OnEndDrag(Over(*fast.object().Find("Icon")));
    EXPECT_EQ(shield.CurrentSlot.Get(), &Slot(2));
    EXPECT_EQ(fast.CurrentSlot.Get(), nullptr);
    EXPECT_EQ(fast.object().Parent(), fast.originalParent.Get());
    EXPECT_TRUE(Slot(2).IsUsed());

    // Lifting a button frees its slot at once, not at the drop; with nothing under the pointer at
    // the end it goes home.
    shield.OnBeginDrag({});
    EXPECT_FALSE(Slot(2).IsUsed());
    shield.OnEndDrag({});
    EXPECT_EQ(shield.object().Parent(), shield.originalParent.Get());
}

TEST_F(PowerUpsTest, NothingMovesWhileTheKnightRunsOrWhenTheStockIsEmpty) {
    Build();
    InventoryScript::PowerUpsStock[PowerUp::Slow] = 0;
    // The stock was changed directly, so the button's text has to be refreshed by hand.
    mgr->RefreshPowerUpInfo();
    PowerUpButtons& slow = Button(PowerUp::Slow);
    // An empty stock does not show in CanDragButon, which stays true; it is the drag itself that
    // must leave the slot empty.
    EXPECT_TRUE(slow.CanDragButon());
    slow.OnBeginDrag({});
    slow.OnEndDrag(Over(Slot(0).object()));
    EXPECT_EQ(slow.CurrentSlot.Get(), nullptr);
    EXPECT_EQ(slow.AmmountText->Text(), "0");

    PowerUpButtons& fast = Button(PowerUp::Fast);
    // Fast still has stock, so here the knight's control alone keeps it out of the slot.
    knight->ControlEnabled = true;
    fast.OnBeginDrag({});
    fast.OnEndDrag(Over(Slot(0).object()));
    EXPECT_EQ(fast.CurrentSlot.Get(), nullptr);
}

TEST_F(PowerUpsTest, UsedFlagsLastTheAttemptAndACheckpointRespawnGivesBackAllButTeleport) {
    Build();
    AddCheckpoint(5);
    for (PowerUp p : {PowerUp::Teleport, PowerUp::Fast}) {
        PowerUpButtons& b = Button(p);
        // The slot's number is that of the PowerUp, which is why Fast is looked for in slot 0
        // further down.
        b.ApplyToSlot(&Slot(static_cast<int>(p)));
    }
    // With the board closed and the knight under control, a click uses the power-up instead of
    // picking the button.
    mgr->SetBoardPanel(false);
    knight->ControlEnabled = true;
    Button(PowerUp::Teleport).ClickAndGoBack();
    knight->ControlEnabled = true;  // the run goes on after the teleport
    Button(PowerUp::Fast).ClickAndGoBack();
    EXPECT_TRUE(mgr->alreadyUsed[PowerUp::Teleport]);
    EXPECT_TRUE(mgr->alreadyUsed[PowerUp::Fast]);
    EXPECT_FALSE(Button(PowerUp::Fast).button->interactable);

    // The checkpoint respawn, then the board opens again.
    mgr->EndAllEffects();
    for (PowerUp p : {PowerUp::Fast, PowerUp::Shield, PowerUp::Slow}) mgr->ResetAlreadUsed(p);
    // Opened after the flags are cleared, so the buttons show the new state: Fast can be pressed
    // again, Teleport cannot.
    mgr->SetBoardPanel(true);
    EXPECT_TRUE(Button(PowerUp::Fast).button->interactable);
    EXPECT_FALSE(Button(PowerUp::Teleport).button->interactable);
    EXPECT_EQ(Button(PowerUp::Fast).CurrentSlot.Get(), &Slot(0));  // buttons keep their slots

    mgr->ResetAlreadyUsedAll();  // a restart from the start
    // The board is already open this time, so the cleared flags reach the buttons through this
    // call.
    mgr->RefreshPowerUpInfo();
    EXPECT_TRUE(Button(PowerUp::Teleport).button->interactable);
}

// While the board is open all four slots show a hat, filled or not. SetSlotHat(false) then hides
// even the hat of the filled slot.
TEST_F(PowerUpsTest, ClosingTheBoardKeepsOnlyTheHatsOfFilledSlots) {
    Build();
    Button(PowerUp::Fast).ApplyToSlot(&Slot(0));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Slot(i).HatShows()) << i;
    mgr->SetBoardPanel(false);
    EXPECT_TRUE(Slot(0).HatShows());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Slot(i).HatShows()) << i;
    mgr->SetSlotHat(false);
    EXPECT_FALSE(Slot(0).HatShows());
}

TEST_F(PowerUpsTest, TheTutorialOffersOneShieldInOneSlotAndStoresNoStock) {
    // Both the saved value and the live stock start at 7, so the test can tell them apart: the
    // tutorial replaces the live one with 1 and must leave the saved one alone.
    PlayerPrefs::SetInt(PrefKeys::POWER_SHIELD, 7);
    InventoryScript::PowerUpsStock[PowerUp::Shield] = 7;
    Build(true);
    EXPECT_EQ(mgr->SlotsAmmount, 1);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Fast], 0);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Teleport], 0);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Slow], 0);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Shield], 1);
    EXPECT_TRUE(Button(PowerUp::Shield).button->interactable);
    EXPECT_FALSE(Button(PowerUp::Fast).button->interactable);
    EXPECT_TRUE(Slot(0).HatShows());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Slot(i).object().ActiveSelf()) << i;

    // Read after Build and just before the use, so the difference is this one use. The statistic
    // counts tutorial uses too, although the stock spent is not saved.
    const int used = PlayerPrefs::GetInt(PrefKeys::STS_TOTALPOWERUPUSED);
    mgr->UsePowerUp(PowerUp::Shield);
    EXPECT_TRUE(knight->ShieldActive);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Shield], 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::POWER_SHIELD), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::STS_TOTALPOWERUPUSED), used + 1);
}

}  // namespace
