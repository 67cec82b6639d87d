// The ad rules on their own: which request shows what, and when the callbacks run.
#include "services/ad_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory_script.h"

namespace {

using Place = AdController::AdvertPlace;

class AdRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdController::Reset();
        AdController::SetShows({[this] { shown.push_back('I'); }, [this] { shown.push_back('V'); }});
        AdController::Initialize();
    }
    void TearDown() override { AdController::Reset(); }

    // One request; '.' when it released its callback at once, else the kind it asked for. A shown
    // ad is closed at once unless `keepOpen`.
    char Ask(Place place, bool keepOpen = false) {
        const size_t before = shown.size();
        bool released = false;
        AdController::CallAdvert(place, [&](bool v) {
            EXPECT_TRUE(v);
            released = true;
        });
        if (shown.size() == before) {
            EXPECT_TRUE(released);
            return '.';
        }
        EXPECT_FALSE(released);
        if (!keepOpen) {
            AdController::OnAdClosed(false);
            EXPECT_TRUE(released);
        }
        return shown.back();
    }
    std::string Run(Place place, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += Ask(place);
        return s;
    }

    std::vector<char> shown;
};

TEST_F(AdRulesTest, CadenceOfEachPlaceFromALaunch) {
    struct Case {
        Place place;
        int requests;
        std::string expect;
    };
    const Case cases[] = {
        {Place::Gameplay, 25, "....I....I....I....V....I"},
        {Place::Loading, 12, "..V..V..I..V"},
    };
    for (const Case& c : cases) {
        AdController::Reset();
        AdController::SetShows({[this] { shown.push_back('I'); }, [this] { shown.push_back('V'); }});
        EXPECT_EQ(Run(c.place, c.requests), c.expect) << static_cast<int>(c.place);
    }
}

TEST_F(AdRulesTest, ThePlacesCountApart) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += std::string{Ask(Place::Loading), Ask(Place::Gameplay)};
    EXPECT_EQ(s, "....V....I");
}

TEST_F(AdRulesTest, SpentCreditsAndRewardedClosesMoveTheGameplayCountBack) {
    struct Case {
        int before;          // gameplay requests made first
        int credits;         // checkpoint credits spent then
        bool rewardedClose;  // a rewarded video's show closes then
        std::string after;   // the next gameplay requests
    };
    const Case cases[] = {
        {0, 1, false, "....I"},                      // at 0 it stays 0
        {4, 1, false, ".I"},                         // 4 becomes 3: the next is a NextCall again
        {4, 2, false, "..I"},   {4, 0, true, ".I"},  // a rewarded close counts like a credit, and sets the credit flag
        {3, 5, true, "....I"},                       // never below 0
    };
    for (const Case& c : cases) {
        AdController::Reset();
        AdController::SetShows({[this] { shown.push_back('I'); }, [this] { shown.push_back('V'); }});
        AdController::Initialize();
        Run(Place::Gameplay, c.before);
        for (int i = 0; i < c.credits; ++i) InventoryScript::OnCheckpointUsed.Raise();
        if (c.rewardedClose) AdController::OnAdClosed(true);
        EXPECT_EQ(AdController::Counters().creditUsed, c.rewardedClose);
        EXPECT_EQ(Run(Place::Gameplay, static_cast<int>(c.after.size())), c.after) << c.before << " " << c.credits;
        EXPECT_FALSE(AdController::Counters().creditUsed);  // cleared by the gameplay ad
    }
}

TEST_F(AdRulesTest, ARequestDueWhileAnAdShowsWaitsForThatAdsClose) {
    Run(Place::Gameplay, 4);
    Run(Place::Loading, 2);
    int first = 0, second = 0;
    AdController::CallAdvert(Place::Loading, [&](bool) { ++first; });    // Now: a video
    AdController::CallAdvert(Place::Gameplay, [&](bool) { ++second; });  // Now as well: the driver ignores it
    EXPECT_EQ(shown, (std::vector<char>{'V', 'I'}));
    // Its counters moved as if its ad had been shown.
    EXPECT_EQ(AdController::Counters().countGameplay, 0);
    EXPECT_EQ(AdController::Counters().countRatioGameplay, 1);
    EXPECT_EQ(AdController::Waiting(), 2u);
    AdController::OnAdClosed(false);
    AdController::OnAdClosed(false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(AdController::Waiting(), 0u);
    // A request without a callback counts like any other.
    AdController::CallAdvert(Place::Loading);
    EXPECT_EQ(AdController::Counters().countLoading, 1);
}

TEST_F(AdRulesTest, ACallbackThatAsksAgainIsAnsweredByItsOwnRequest) {
    Run(Place::Loading, 2);
    int inner = 0;
    AdController::CallAdvert(Place::Loading, [&](bool) {
        // Asked from inside the release: no ad due, so it runs at once, and only once.
        AdController::CallAdvert(Place::Loading, [&](bool) { ++inner; });
    });
    AdController::OnAdClosed(false);
    EXPECT_EQ(inner, 1);
    AdController::OnAdClosed(false);
    EXPECT_EQ(inner, 1);
}

}  // namespace
