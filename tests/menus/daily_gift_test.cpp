// The daily gift on the shipped map: the row of seven days on the internet clock, a missed day, the
// row starting again, a doubled day, the same day after a relaunch, the countdown, and a moved device
// clock under a time service.
#include <algorithm>
#include <chrono>
#include <string>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/core/config.h"
#include "engine/core/device.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "map_fixture.h"
#include "menus/gift/daily_reward.h"
#include "platform/loopback_server.h"
#include "services/ad_script.h"
#include "services/internet_date_time.h"
#include "ui/menu_input.h"

namespace {

using Ledgerwick::PlayerPrefs;
using Result = InternetDateTime::WorldClockResult;

// Dates in March 2027, at noon unless told otherwise. The result is dereferenced unchecked, so the
// parts have to form a real date.
core::DateTime At(int d, int h = 12, int mi = 0) { return *core::DateTime::FromParts(2027, 3, d, h, mi); }

class DailyGiftTest : public MapTest {
protected:
    // Looked up anew at each call, so it still finds the gift after the scene has been loaded
    // again. EXPECT stands here because ASSERT cannot be used in a function that returns a value.
    DailyReward& Gift() {
        auto* o = Find("Gift");
        EXPECT_NE(o, nullptr);
        return *o->Get<DailyReward>();
    }
    /// The device's clock and the internet clock agree on `t`, and the clock's result arrives.
    void Clock(core::DateTime t) {
        engine::Device::SetDate(t.UnixMicros());
        // Raising the event takes the place of a fetch. The device's date is set first, so whoever
        // handles the result sees both clocks agree.
        InternetDateTime::OnWorldClockFinished.Raise(Result(t));
        Step();
    }
    /// The map loaded, the clocks at noon of day `d`, and the gift's screen opened.
    DailyReward& OpenOnDay(int d) {
        // The order matters: the map has to be loaded to receive the clock's result, and the
        // screen does not open before a clock has come.
        Load();
        Clock(At(d));
        Gift().OpenScreen();
        return Gift();
    }
    int64_t Stock(ConsumableType t) {
        switch (t) {
            case ConsumableType::Coin:
                return InventoryScript::coin;
            case ConsumableType::Checkpoint:
                return InventoryScript::checkpoint;
            case ConsumableType::Slow:
                return InventoryScript::slow;
            case ConsumableType::Shield:
                return InventoryScript::shield;
            case ConsumableType::Fast:
                return InventoryScript::fast;
            case ConsumableType::Teleport:
                return InventoryScript::teleport;
            case ConsumableType::SkipStage:
                return InventoryScript::skipStage;
        }
        // Reached for a value outside the cases above; the stock then seems unchanged.
        return 0;
    }
    /// Collects and returns how much of the slot's gift reached the stock.
    int64_t CollectSlot(DailyReward& g, int slot) {
        // Collect is not told the slot and picks the day itself. The slot given here merely names
        // the counter to watch, so a gift of another type granted by mistake shows up as 0.
        const auto& unit = g.rewards.at(slot);
        const int64_t before = Stock(unit.type);
        g.Collect();
        return Stock(unit.type) - before;
    }
    void TearDown() override {
        // The date is set on the Device class and not on this fixture, so without this it could
        // reach into the next test.
        engine::Device::ClearDate();
        MapTest::TearDown();
    }
};

TEST_F(DailyGiftTest, TheDaysGoInOrderAMissedDayKeepsTheRowAndTheEighthGiftIsTheFirstAgain) {
    Load();
    DailyReward& g = Gift();
    ASSERT_EQ(g.rewards.size(), 7u);
    ASSERT_EQ(g.groups.size(), 7u);
    EXPECT_FALSE(g.CanOpen());
    struct Case {
        int day, slot;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {7, 3} /* three days missed */, {8, 4}, {9, 5}, {10, 6}, {11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("March " + std::to_string(c.day));
        Clock(At(c.day));
        ASSERT_TRUE(g.Available());
        EXPECT_EQ(g.DayToCollect(), c.slot);
        // The count reads 1 once the seventh gift is taken, and is back at 0 when the next day's
        // clock arrives, before anything is collected.
        if (c.slot == 0 && c.day > 1) EXPECT_EQ(PrefKeys::DailyTimesCollected(), 0) << "the row starts again";
        EXPECT_EQ(CollectSlot(g, c.slot), g.rewards[c.slot].amount);
        EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kDayIndexKey), c.slot);
        EXPECT_FALSE(g.Available());
        // A second tap on the same day grants nothing.
        EXPECT_EQ(CollectSlot(g, c.slot), 0);
        if (c.slot == 6) EXPECT_EQ(PrefKeys::DailyTimesCollected(), 1);
    }
}

TEST_F(DailyGiftTest, TheNextGiftComesADayAfterTheCollectionToTheMinuteAndSurvivesARelaunch) {
    Load();
    // Ten minutes before midnight, so that a rule by calendar date and one by elapsed time give
    // different answers.
    Clock(At(1, 23, 50));
    EXPECT_EQ(CollectSlot(Gift(), 0), Gift().rewards[0].amount);
    PlayerPrefs::Save();

    // The game is started again: the save holds the day.
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    Step();
    // At 0:05 the date has changed but 15 minutes have passed, so nothing is due. At 23:49 one
    // minute is still missing, and at 23:50 the 24 hours are full.
    for (auto [t, due] : {std::pair{At(2, 0, 5), false}, {At(2, 23, 49), false}, {At(2, 23, 50), true}}) {
        Clock(t);
        EXPECT_EQ(Gift().Available(), due) << t.Hour() << ":" << t.Minute();
        EXPECT_EQ(Gift().CountingDown(), !due);
    }
    EXPECT_EQ(Gift().DayToCollect(), 1);
}

TEST_F(DailyGiftTest, TheCountdownRunsToTheNextDayAndAMovedDeviceClockGainsNothing) {
    Load();
    DailyReward& g = Gift();
    Clock(At(1, 10, 0));
    g.Collect();
    // The device's clock moves alone, with no new result from the internet clock. From 10:00 to
    // 13:30 is 3 h 30 min, which leaves 20 h and some minutes.
    engine::Device::SetDate(At(1, 13, 30).UnixMicros());
    Step(40);
    auto* msg = Find("Gift/Screen/Panel/Message")->Get<engine::widgets::Label>();
    // Finding the text at position 0 makes this a test of the beginning; the minutes are left
    // open.
    EXPECT_EQ(msg->Text().rfind("Your next gift in 20h ", 0), 0u) << msg->Text();
    // At the due time the countdown ends, and does not run on below zero.
    engine::Device::SetDate(At(2, 10, 0).UnixMicros());
    EXPECT_EQ(g.CountdownText(), "");
    Step(40);
    EXPECT_EQ(msg->Text(), "");

    // The device is moved two days on; the internet clock still reads the first day.
    engine::Device::SetDate(At(3, 13, 30).UnixMicros());
    // The device claims March 3, but by this result 3 h 31 min have passed since the collection,
    // and that decides.
    InternetDateTime::OnWorldClockFinished.Raise(Result(At(1, 13, 31)));
    Step();
    EXPECT_FALSE(g.Available());
    EXPECT_EQ(CollectSlot(g, 1), 0);
}

TEST_F(DailyGiftTest, WithoutAClockTheGiftNeitherOpensNorGrantsAndItNeverOpensOverAnotherWindow) {
    Load();
    DailyReward& g = Gift();
    auto* screen = Find("Gift/Screen");
    // No clock result has arrived yet, so the call must have no effect.
    g.OpenScreen();
    EXPECT_FALSE(screen->ActiveInHierarchy());

    Clock(At(1));
    g.OpenScreen();
    EXPECT_TRUE(screen->ActiveInHierarchy());
    // The open screen holds the map's input itself and has to give it back on closing, which is
    // checked 0.2 s later.
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    g.CloseScreen();
    Seconds(0.2);
    EXPECT_FALSE(screen->ActiveInHierarchy());
    EXPECT_FALSE(MenuInput::StopAllInteraction());

    MenuInput::SetStopAllInteraction(true);
    g.OpenScreen();
    EXPECT_FALSE(screen->ActiveInHierarchy()) << "the map's input is held by another window";
    MenuInput::SetStopAllInteraction(false);
    Seconds(0.2);

    g.OpenScreen();
    // A result built from a string is a failed fetch. It has to close the screen that is already
    // open and stop both opening and collecting.
    InternetDateTime::OnWorldClockFinished.Raise(Result(std::string("offline")));
    Step();
    EXPECT_FALSE(screen->ActiveInHierarchy());
    EXPECT_FALSE(g.CanOpen());
    EXPECT_EQ(CollectSlot(g, 0), 0);
    // The screen that the failure closed leaves the map free, and the gift opens again with a clock.
    Seconds(0.2);
    EXPECT_FALSE(MenuInput::StopAllInteraction());
    Clock(At(1));
    g.OpenScreen();
    EXPECT_TRUE(screen->ActiveInHierarchy());
}

TEST_F(DailyGiftTest, AGiftWaitingAfterTheFirstNinetySecondsOpensItselfUnlessAnotherWindowHoldsTheMap) {
    Load();
    auto* screen = Find("Gift/Screen");
    Clock(At(1));
    // Guards the check below: past this limit, a closed screen would no longer show that the gift
    // waits early in the run.
    ASSERT_LT(engine::Time::RealtimeSinceStartup(), DailyReward::kAutoOpenAfter);
    EXPECT_TRUE(Gift().Available());
    EXPECT_FALSE(screen->ActiveInHierarchy()) << "early in the run the chest only shakes";

    clock.Advance(DailyReward::kAutoOpenAfter);
    Step();
    auto* store = Find("Store/Window");
    store->SetActive(true);
    // Each try in this test comes with a fresh clock result, a few minutes later on the same day,
    // so the gift itself stays due throughout.
    Clock(At(1, 12, 5));
    EXPECT_FALSE(screen->ActiveInHierarchy()) << "never over the store";
    store->SetActive(false);
    MenuInput::SetStopAllInteraction(true);
    Clock(At(1, 12, 10));
    EXPECT_FALSE(screen->ActiveInHierarchy()) << "never while the map's input is held";
    MenuInput::SetStopAllInteraction(false);
    Seconds(0.2);

    Clock(At(1, 12, 15));
    EXPECT_TRUE(screen->ActiveInHierarchy());
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    Gift().Collect();
    Gift().CloseScreen();
    Seconds(0.2);
    Clock(At(1, 12, 20));
    EXPECT_FALSE(screen->ActiveInHierarchy()) << "nothing waits once collected";
}

TEST_F(DailyGiftTest, TheDoubleButtonShrinksAwayOnceTheGiftIsTakenAndComesBackWholeTheNextDay) {
    DailyReward& g = OpenOnDay(1);
    engine::Object& button = g.videoDoubleButton->object();
    Seconds(0.5);
    EXPECT_TRUE(button.ActiveInHierarchy());
    EXPECT_TRUE(g.videoDoubleButton->IsInteractable());
    g.Collect();
    Seconds(1);
    EXPECT_LT(button.transform().LocalScale().x, 0.01f) << "gone, not left greyed";
    g.CloseScreen();
    Seconds(0.2);

    // Opened again the same day: still nothing to double.
    g.OpenScreen();
    Seconds(0.5);
    // Switched off or shrunk to nothing both count as gone.
    EXPECT_FALSE(button.ActiveInHierarchy() && button.transform().LocalScale().x > 0.01f);
    g.CloseScreen();
    Seconds(0.2);

    Clock(At(2));
    g.OpenScreen();
    Seconds(0.1);
    EXPECT_TRUE(button.ActiveInHierarchy());
    // The shrinking must be undone and not just the object switched on, or the button would return
    // active but too small to see.
    EXPECT_GE(button.transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(g.videoDoubleButton->IsInteractable());
}

TEST_F(DailyGiftTest, CollectBeatsOnlyWhileThereIsAGiftToTake) {
    DailyReward& g = OpenOnDay(1);
    engine::Transform& collect = g.giftCollectButton->transform();
    // Started beyond the expected scales on the wrong sides, so that the first frame replaces
    // both.
    float low = 2, high = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        low = std::min(low, collect.LocalScale().x);
        high = std::max(high, collect.LocalScale().x);
    }
    EXPECT_GT(high - low, 0.03f) << "it beats while the gift waits";
    g.Collect();
    Step();
    const float taken = collect.LocalScale().x;
    Seconds(1);
    // Exact equality is meant: the button may rest at whatever scale the collection caught it, but
    // must not move from there.
    EXPECT_EQ(collect.LocalScale().x, taken) << "taken, it stands still";
}

TEST_F(DailyGiftTest, AWatchedVideoDoublesTheFourthDaysGiftAndShowsTheDoubledAmount) {
    engine::Config::Set("time_url", "");
    Load();
    DailyReward& g = Gift();
    // Three ordinary collections bring the row to slot 3, the fourth day.
    for (int d = 1; d <= 3; ++d) {
        Clock(At(d));
        g.Collect();
    }
    engine::Device::SetDate(At(4).UnixMicros());
    InternetDateTime::Instance();
    AdScript::Instance();
    Seconds(6);  // the clock's fetch, and the video's load
    ASSERT_TRUE(g.Available());
    ASSERT_EQ(g.DayToCollect(), 3);
    const auto& unit = g.rewards[3];
    const int64_t before = Stock(unit.type);
    g.DoubleRewards();
    // The grant does not come with the call, so frames are run until the day counts as collected.
    // The limit of 600 frames turns a video that never pays out into a failure instead of an
    // endless loop.
    for (int i = 0; i < 30 * 20 && g.DayCollected() != 3; ++i) Step();
    EXPECT_EQ(g.DayCollected(), 3);
    EXPECT_EQ(Stock(unit.type) - before, 2 * unit.amount);
    EXPECT_EQ(g.groups[3].quantity->Text(), std::to_string(2 * unit.amount));
    EXPECT_TRUE(g.groups[3].isDouble);
    EXPECT_FALSE(g.Available());
}

TEST_F(DailyGiftTest, UnderATimeServiceMovingTheDeviceClockOnGainsNothing) {
    LoopbackServer server;
    // The server gives the same time at each request, so whatever the device says, no time passes
    // for the internet clock.
    server.Answer("/time", 200, R"({"datetime":"2027-03-01T12:00:00+00:00"})");
    engine::Config::Set("time_url", server.Url("/time"));
    engine::Device::SetDate(At(1, 12, 0).UnixMicros());
    Load();
    InternetDateTime::Instance();
    // The reply comes from another thread: wait for it by the real clock, however busy the machine is.
    auto fetched = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Waits for two things: no request under way, and a result that has reached the gift. Each
        // Step lets the game take in the reply.
        while ((InternetDateTime::Instance().Fetching() || !Gift().CanOpen()) &&
               std::chrono::steady_clock::now() < deadline)
            Step();
    };
    fetched();
    ASSERT_TRUE(Gift().Available());
    Gift().Collect();
    // Four days on for the device. The second fetch still reads March 1, the day already
    // collected, so no gift may become due.
    engine::Device::SetDate(At(5, 12, 0).UnixMicros());
    InternetDateTime::Instance().Fetch();
    // CanOpen is already true from the first fetch, so this second wait rests on Fetching alone.
    Step();
    fetched();
    EXPECT_TRUE(Gift().CanOpen());
    EXPECT_FALSE(Gift().Available());
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kDayIndexKey), 0);
}

}  // namespace
