/*
 * Exercises the player's stock of coins, credits, power-ups and characters, and the analytics
 * events that go with it. A call on InventoryScript changes static state and the store, and its
 * side effects are seen through three channels: the recorded hooks, the event callbacks and the
 * lines of analytics.log. Tests that need a new launch do their saving and their reading in
 * separate child processes, because a process loads the store once.
 */
#include <nlohmann/json.hpp>

#include "core/analytics.h"
#include "core/inventory_script.h"
#include "save_fixture.h"

using Ledgerwick::PlayerPrefs;

namespace {

// Gives the StageEvent template a level type to work with. It is passed only as a null pointer,
// and the zeros match the "W0 C0 L0" name expected for no level.
struct NoLevel {
    int ParentWorld() const { return 0; }
    int ParentCharacter() const { return 0; }
    int ParentChapter() const { return 0; }
    int Id() const { return 0; }
};

// Turns hook calls into lines of text in the order they arrive, so a test can compare a whole
// sequence at once. The tutorial flag is the one input it feeds back to the stock code.
struct Recorder : core::StockHooks {
    std::vector<std::string> seen;
    bool tutorial = false;
    void ShowDialog(const std::string& t, const std::string& m) override { seen.push_back("dialog " + t + " / " + m); }
    void ShowAmount(ConsumableType type, int64_t amount) override {
        seen.push_back("banner " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
    }
    bool InTutorial() override { return tutorial; }
    void CoinsSpent() override { seen.push_back("coins spent"); }
};

class StockTest : public SaveTest {
protected:
    // The raw pointer is taken before ownership moves to StockHooks, and it is good only while
    // this recorder stays installed.
    void SetUp() override {
        SaveTest::SetUp();
        auto r = std::make_unique<Recorder>();
        hooks = r.get();
        core::StockHooks::Set(std::move(r));
    }
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        // The log holds one JSON object per line. If no event was logged, Read returns
        // "<missing>", which is not JSON, so the parse throws and the test fails.
        std::istringstream in(Read("analytics.log"));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    Recorder* hooks = nullptr;
};

TEST_F(StockTest, SpendingCoinsCountsThemAndRefusesTooFew) {
    InventoryScript::SetCoin(30);
    // Spending the exact balance is allowed: 30 of 30 leaves 0.
    InventoryScript::UseCoin(30);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    EXPECT_EQ(PlayerPrefs::GetLong("totalCoinsSpent"), 30);
    EXPECT_NE(std::find(hooks->seen.begin(), hooks->seen.end(), "banner 0 -30"), hooks->seen.end());

    hooks->seen.clear();
    InventoryScript::UseCoin(5);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    EXPECT_EQ(PlayerPrefs::GetLong("totalCoinsSpent"), 30);
    // Compared whole, so this also proves that a refusal shows no banner. The balance stays at 0
    // and the total at 30.
    EXPECT_EQ(hooks->seen, (std::vector<std::string>{"dialog Coin Alert! / Not enough coins", "coins spent"}));
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["event"], "Store purchase");
    EXPECT_EQ(events[1]["params"]["Spent coins"], 5);
}

TEST_F(StockTest, LoweringCoinsAddsToTheSpentTotalRaisingDoesNot) {
    // 500 plus 20 gives 520 with nothing spent; lowering that to 490 counts 30. The exit code
    // tells which step failed: 1 for the raise, 2 for the drop.
    ASSERT_EQ(InChild([] {
                  InventoryScript::SetCoin(500);
                  InventoryScript::UpCoin(20, false);
                  if (PlayerPrefs::GetLong("totalCoinsSpent") != 0) return 1;
                  InventoryScript::SetCoin(490);
                  return PlayerPrefs::GetLong("totalCoinsSpent") == 30 ? 0 : 2;
              }),
              0);
    // Saved at once: a new launch sees it.
    EXPECT_EQ(InChild([] { return InventoryScript::Coin() == 490 ? 0 : 1; }), 0);
}

TEST_F(StockTest, CheckpointCreditsRaiseTheirEventOnlyWhenLowered) {
    int used = 0;
    // Adds 1 if the old value 2 is still visible during the call and 100 if not, so a final 1
    // proves both a single call and its timing.
    InventoryScript::OnCheckpointUsed.Add([&] { used += InventoryScript::checkpoint == 2 ? 1 : 100; });
    InventoryScript::SetCheckpoint(2);
    InventoryScript::SetCheckpoint(2);
    EXPECT_EQ(used, 0);
    InventoryScript::SetCheckpoint(1);  // raised before the new value is kept
    EXPECT_EQ(used, 1);
}

TEST_F(StockTest, ANegativeSkipResultStaysInMemoryOnly) {
    InventoryScript::SetSkipStage(1);
    InventoryScript::UpSkipStage(-3, false);
    // 1 less 3 gives -2 in the static field, while the getter still answers with the stored 1. The
    // decrease by 1 then gives 0, in step with the stored value.
    EXPECT_EQ(InventoryScript::skipStage, -2);
    EXPECT_EQ(InventoryScript::SkipStage(), 1);
    EXPECT_EQ(InventoryScript::DecreasceSkipStage(1), 0);
}

TEST_F(StockTest, PowerUpsAreBoughtAndUsed) {
    InventoryScript inventory;  // its creation reads the power-up stock
    // Called by hand because this object is not added to a scene.
    inventory.OnCreate();
    std::vector<PowerUp> bought;
    InventoryScript::OnPowerUpBuy.Add([&](PowerUp p) { bought.push_back(p); });
    InventoryScript::UpTeleport(2, true);
    EXPECT_EQ(bought, std::vector<PowerUp>{PowerUp::Teleport});
    EXPECT_EQ(Events().back()["params"]["Purchased Skip checkpoint"], 2);
    EXPECT_EQ(InventoryScript::PowerUpsStock[PowerUp::Teleport], 2);

    InventoryScript::UsePowerUp(PowerUp::Slow);
    // Use does not ask for stock first: from 0 it goes to -1, and the use is counted.
    EXPECT_EQ(PlayerPrefs::GetInt("slow"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("totalPowerUpUsed"), 1);

    hooks->tutorial = true;
    InventoryScript::UpShield(1, false);
    InventoryScript::UsePowerUp(PowerUp::Shield);
    EXPECT_EQ(PlayerPrefs::GetInt("shield"), 1);  // the tutorial's use leaves the saved stock alone
    EXPECT_EQ(PlayerPrefs::GetInt("totalPowerUpUsed"), 2);
}

TEST_F(StockTest, CharactersAreOwnedFromTheStartButTheChubbyKnight) {
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(InventoryScript::WasCharBought(c));
    EXPECT_FALSE(InventoryScript::WasCharBought(ChubbyKnight));
    EXPECT_FALSE(InventoryScript::WasCharBought(9));
    std::vector<Characters> bought;
    InventoryScript::OnCharacterBuy.Add([&](Characters c) { bought.push_back(c); });
    ASSERT_EQ(InChild([&] {
                  InventoryScript::UnlockChubbyKnight();
                  // The child has its own copy of the vector, and the parent's stays empty, so the
                  // callback's result must be compared in here.
                  return InventoryScript::WasCharBought(ChubbyKnight) && bought == std::vector<Characters>{ChubbyKnight}
                             ? 0
                             : 1;
              }),
              0);
    EXPECT_EQ(InChild([] {
                  // The fork starts with the parent's memory, where he is not owned; the refresh
                  // takes ownership from the store that the first child saved.
                  InventoryScript::RefreshProducts();
                  return InventoryScript::WasCharBought(ChubbyKnight) ? 0 : 1;
              }),
              0);
}

TEST_F(StockTest, TotalsStopAtTheirLimit) {
    // One below the maximum plus 10 would overflow a signed integer; the sum stops at the maximum
    // instead.
    InventoryScript::SetCoin(std::numeric_limits<int64_t>::max() - 1);
    InventoryScript::UpCoin(10, false);
    EXPECT_EQ(InventoryScript::Coin(), std::numeric_limits<int64_t>::max());
    InventoryScript::UpCheckpoint(std::numeric_limits<int>::max(), false);
    InventoryScript::UpCheckpoint(5, false);
    EXPECT_EQ(InventoryScript::Checkpoint(), std::numeric_limits<int>::max());
}

TEST_F(StockTest, StageEventsAreNamedAfterTheirLevel) {
    // The level number runs on through a character's chapters of 16 levels: chapter index 1, level
    // 5 gives 16 + 5 = 21.
    EXPECT_EQ(AnalyticKeys::StageInfo(2, 1, 1, 5), "Stage W2 C1 L21");
    Analytics::StageEvent(1, 0, 0, 4, Analytics::StageEventType::PowerUpUsed, int64_t{3});
    // The cast is needed to choose the level type, which a bare nullptr does not carry.
    Analytics::StageEvent(static_cast<const NoLevel*>(nullptr), Analytics::StageEventType::Status, int64_t{0});
    EXPECT_EQ(Analytics::GetTypeName(static_cast<Analytics::StageEventType>(12)), "");
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Stage W1 C0 L4");
    EXPECT_EQ(events[0]["params"]["PowerUp Used"], 3);
    EXPECT_EQ(events[1]["event"], "Stage W0 C0 L0");
}

}  // namespace
