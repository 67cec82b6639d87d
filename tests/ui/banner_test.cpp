/*
 * Drives one spawned banner owner through frames and checks both kinds of banner it shows: the
 * notice ribbon and the amount counters. The fixture spawns the owner and steps once, after which
 * PopUpScript's static calls and the inventory's changes reach that same object. An amount banner
 * is active while it plays and inactive once done, so the loops wait on that flag, with a frame
 * cap so that a stuck banner fails instead of hanging.
 */
#include "ui/pop_up.h"
#include "ui/pop_up_script.h"
#include "ui_fixture.h"

namespace {

class BannerTest : public UiTest {
protected:
    // The base SetUp comes first because spawning needs its world. A failed ASSERT here keeps the
    // test body from running, so the tests may use owner unchecked.
    void SetUp() override {
        UiTest::SetUp();
        owner = Spawn("ui/banner_owner");
        ASSERT_NE(owner, nullptr);
        Step();
    }
    engine::Object& Ribbon() { return *owner->Find("Banner/Ribbon"); }
    // Both the canvas and the ribbon's component must be enabled; a notice with either one off
    // counts as hidden.
    bool BannerShown() {
        return owner->Find("Banner")->Get<engine::widgets::Canvas>()->Enabled() &&
               Ribbon().Get<Torvane::PopUpBanner::PopUpBanner>()->Enabled();
    }
    IncrementBannerScript& Amount(const char* name) {
        return *owner->Find(std::string("Amounts/") + name)->Get<IncrementBannerScript>();
    }
    std::string AmountText(const char* name) { return Amount(name).amountText->Text(); }
    engine::Object* owner = nullptr;
};

// With the clock stopped the notice is still up after 1.6 + 3 = 4.6 s and gone after 5.6 s, so
// neither its growth nor its stay may depend on scaled time.
TEST_F(BannerTest, NoticePopsInStaysAndShrinksAwayOnRealTime) {
    EXPECT_FALSE(BannerShown());
    engine::Time::SetTimeScale(0);
    PopUpScript::ShowPopBanner("BONUS LEVEL unlocked!");
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Ribbon().Find("Text")->Get<engine::widgets::Label>()->Text(), "BONUS LEVEL unlocked!");
    Seconds(1.6);
    EXPECT_NEAR(Ribbon().transform().LocalScale().x, 1, 1e-4f);
    Seconds(3);
    EXPECT_TRUE(BannerShown());
    Seconds(1);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Ribbon().transform().LocalScale(), glm::vec3(0));
}

TEST_F(BannerTest, ASecondNoticeRestartsTheBanner) {
    PopUpScript::ShowPopBanner("first");
    Seconds(1.5);
    PopUpScript::ShowPopBanner("CONTROLS are INVERTED");
    EXPECT_EQ(Ribbon().Find("Text")->Get<engine::widgets::Label>()->Text(), "CONTROLS are INVERTED");
    EXPECT_LT(Ribbon().transform().LocalScale().x, 0.1f);  // back to nothing, growing again
    // 4.4 s after the second notice is 5.9 s after the first. A lone notice is gone by 5.6 s, so
    // only a restarted timer keeps the banner up here.
    Seconds(1.5 + 2.9);
    EXPECT_TRUE(BannerShown());  // the full stay follows the second growth
    Seconds(1);
    EXPECT_FALSE(BannerShown());
}

TEST_F(BannerTest, ALaterOwnerRemovesItselfAndTheFirstKeepsWorking) {
    // Held as a Ref because the object destroys itself during the step; the Ref then tests false,
    // where a plain pointer would dangle.
    engine::Ref<engine::Object> second = Spawn("ui/banner_owner");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(PopUpScript::Instance(), owner->Get<PopUpScript>());
    EXPECT_EQ(PopUpScript::bannerSpeed, 2);
    PopUpScript::ShowPopBanner("still here");
    EXPECT_TRUE(BannerShown());
}

// The total must be set before each increment, since the start of the count is taken at that
// moment: 100 - 100 = 0, 150 - 50 = 100, 4 - 3 = 1. By the time the first banner plays the coins
// already stand at 150, so a total read that late would start it at 50.
TEST_F(BannerTest, QueuedChangesPlayOneAfterAnotherFromTheirQueuedTotals) {
    InventoryScript::SetCoin(100);
    PopUpScript::IncrementConsumable(ConsumableType::Coin, 100);
    InventoryScript::SetCoin(150);
    PopUpScript::IncrementConsumable(ConsumableType::Coin, 50);
    InventoryScript::SetCheckpoint(4);
    PopUpScript::IncrementConsumable(ConsumableType::Checkpoint, 3);
    EXPECT_EQ(PopUpScript::Instance()->Queued(), 3u);
    Step();
    EXPECT_TRUE(Amount("Coin").object().ActiveSelf());
    EXPECT_EQ(AmountText("Coin"), "0");  // counts from the total before the change
    int frames = 0;
    while (Amount("Coin").object().ActiveSelf() && frames++ < 300) Step();
    EXPECT_EQ(AmountText("Coin"), "100");
    // The next banner in the queue starts within two frames of the last one's end.
    Step(2);
    EXPECT_TRUE(Amount("Coin").object().ActiveSelf());  // the second coin banner
    EXPECT_EQ(AmountText("Coin"), "100");
    EXPECT_FALSE(Amount("Checkpoint").object().ActiveSelf());
    frames = 0;
    while (Amount("Coin").object().ActiveSelf() && frames++ < 300) Step();
    EXPECT_EQ(AmountText("Coin"), "150");
    Step(2);
    EXPECT_TRUE(Amount("Checkpoint").object().ActiveSelf());
    EXPECT_EQ(AmountText("Checkpoint"), "1");
}

TEST_F(BannerTest, SpendingCountsDownInRedByOnes) {
    InventoryScript::SetCoin(20);
    // Unlike SetCoin, UseCoin queues its banner itself, so no IncrementConsumable call is needed.
    InventoryScript::UseCoin(5);
    Step();
    auto& b = Amount("Coin");
    ASSERT_TRUE(b.object().ActiveSelf());
    EXPECT_EQ(b.incrementText->Text(), "-5");
    EXPECT_EQ(b.incrementText->color, IncrementBannerScript::Colors::decrement);
    std::vector<std::string> totals;
    for (int i = 0; i < 200 && b.object().ActiveSelf(); ++i) {
        Step();
        // Keeps a total only when the text changes, so the list shows the steps and not how many
        // frames each one lasted.
        if (totals.empty() || totals.back() != AmountText("Coin")) totals.push_back(AmountText("Coin"));
    }
    EXPECT_EQ(totals, (std::vector<std::string>{"20", "19", "18", "17", "16", "15"}));
}

TEST_F(BannerTest, HundredCoinsStepByTenAndTheBannerHoldsWhileTheClockIsStopped) {
    auto& b = Amount("Coin");
    // Started directly, past the queue. Counting from 0 to 100 by ten gives the 11 different
    // totals checked below.
    b.Init(100, 100, 2);
    std::vector<std::string> totals;
    bool held = false;
    for (int i = 0; i < 300 && b.object().ActiveSelf(); ++i) {
        // The flag makes the pause happen once: the text still reads 30 after the clock starts
        // again, and without the flag the loop would stop it anew. EXPECT_TRUE(held) below catches
        // a count that never shows 30.
        if (!held && AmountText("Coin") == "30") {
            held = true;
            engine::Time::SetTimeScale(0);
            const glm::vec2 at = b.object().Get<engine::widgets::RectTransform>()->anchoredPosition;
            Seconds(2);
            EXPECT_EQ(AmountText("Coin"), "30");
            EXPECT_EQ(b.object().Get<engine::widgets::RectTransform>()->anchoredPosition, at);
            engine::Time::SetTimeScale(1);
        }
        Step();
        if (totals.empty() || totals.back() != AmountText("Coin")) totals.push_back(AmountText("Coin"));
    }
    EXPECT_TRUE(held);
    EXPECT_EQ(totals.front(), "0");
    EXPECT_EQ(totals.back(), "100");
    EXPECT_EQ(totals.size(), 11u);
    EXPECT_EQ(b.incrementText->color, IncrementBannerScript::Colors::increment);
    // Back where it hides, with its icon at rest.
    EXPECT_EQ(b.object().Get<engine::widgets::RectTransform>()->anchoredPosition, b.groupPosition.hide);
}

TEST_F(BannerTest, QueuedBannersPlayAfterASceneChange) {
    InventoryScript::UpFast(2, true);
    InventoryScript::UpShield(1, true);
    // No frame has run yet, so both banners are still waiting when the scene changes. Amount()
    // keeps going through the owner from SetUp, which must therefore outlive its scene too.
    ASSERT_NE(eng.world().LoadSceneNow("second"), nullptr);
    Step();
    ASSERT_NE(PopUpScript::Instance(), nullptr);
    EXPECT_TRUE(Amount("Fast").object().ActiveSelf());
    int frames = 0;
    while (!Amount("Shield").object().ActiveSelf() && frames++ < 400) Step();
    EXPECT_TRUE(Amount("Shield").object().ActiveSelf());
    EXPECT_EQ(AmountText("Shield"), "0");
}

TEST_F(BannerTest, AChangeWithoutABannerQueuesNothing) {
    PopUpScript::Instance()->incrementBanners.pop_back();  // Shield
    PopUpScript::IncrementConsumable(ConsumableType::Shield, 2);
    PopUpScript::IncrementConsumable(static_cast<ConsumableType>(42), 2);
    // Checked without a step: a change that has no banner has to be dropped when it is reported,
    // not later when its turn comes.
    EXPECT_EQ(PopUpScript::Instance()->Queued(), 0u);
}

}  // namespace
