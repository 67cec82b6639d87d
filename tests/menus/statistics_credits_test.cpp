// The statistics tab's numbers, the credits roll's pace and loop with the button to the maker's page,
// and the daily challenge slots.
#include "core/date_time.h"
#include "core/extension_methods.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/config.h"
#include "engine/render/screen.h"
#include "menus/settings/challenges.h"
#include "menus/settings/credit_screen_gui.h"
#include "platform/url_opener.h"
#include "settings_fixture.h"
#include "ui/button_aids.h"

using Ledgerwick::PlayerPrefs;

namespace {

// Ends in a slash, so a row's name is appended directly, as in kRows + "Jumps/Value".
const std::string kRows = "Window/Stats/Panel/Rows/";

TEST_F(SettingsWindowTest, StatisticsShowTheLifetimeTotalsOutOfTheWholeGame) {
    PrefKeys::SetTotalDistanceRan(1500);
    PrefKeys::SetTotalStarsEarned(10);
    PrefKeys::SetLevelsUnlocked(20);
    PrefKeys::SetTotalJumps(321);
    // More than 32 bits can hold, so the total must stay a 64-bit number from the store to the
    // label to be shown in full.
    PrefKeys::SetTotalCoinsSpent(5'000'000'000);
    PrefKeys::SetTotalTimePlayed(41.7f);
    Open();
    // The totals come from the world database and not from fixed numbers, so adding levels does
    // not break the test. Each level counts three stars: 40 levels would read "10/120" and
    // "20/40".
    const int levels = WorldDatabase::GetTotalLevelCount();
    ASSERT_GT(levels, 0);
    tab->Interact();
    tab->Stats();
    Step();
    EXPECT_EQ(Text(kRows + "Distance/Value"), "1500m");
    EXPECT_EQ(Text(kRows + "Stars/Value"), fmt::format("10/{}", levels * 3));
    EXPECT_EQ(Text(kRows + "UnlockedLevels/Value"), fmt::format("20/{}", levels));
    EXPECT_EQ(Text(kRows + "Jumps/Value"), "321");
    EXPECT_EQ(Text(kRows + "CoinsSpent/Value"), "5000000000");
    // 41.7 is shown as 41: the fraction is cut off, not rounded to 42.
    EXPECT_EQ(Text(kRows + "TimesPlayed/Value"), "41");
    EXPECT_EQ(Text(kRows + "Deaths/Value"), "0");
    // The two made-up numbers are drawn afresh at every showing, within their ranges.
    for (int i = 0; i < 20; ++i) {
        tab->Stats();
        tab->Stats();
        Step();
        // std::stoi throws if the label does not start with a number, which fails the test too.
        // Both ends of each range are allowed, and twenty draws give a wrong bound some chance to
        // show.
        const int ball = std::stoi(Text(kRows + "PowerBallNumber/Value"));
        const int goats = std::stoi(Text(kRows + "AttacksByGoat/Value"));
        EXPECT_GE(ball, 1);
        EXPECT_LE(ball, 26);
        EXPECT_GE(goats, 0);
        EXPECT_LE(goats, 24);
    }
}

class CreditsTest : public SettingsWindowTest {
protected:
    // Opens the credits and runs a single frame of 1/60 s, so the roll comes back having already
    // risen by one pixel.
    CreditScreenGUI& Roll() {
        tab->Interact();
        tab->Credits();
        Frames(1, 60);
        return *At("Window/Credits").Get<CreditScreenGUI>();
    }
    // The clock is moved before the frame, so that the frame sees a length of exactly 1/fps. With
    // Step the length would not be the caller's choice.
    void Frames(int n, int fps) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / fps);
            eng.Frame(false);
        }
    }
};

TEST_F(CreditsTest, RisesAPixelAFrameAtMostWhateverTheFrameRate) {
    Open();
    CreditScreenGUI& roll = Roll();
    const float height = static_cast<float>(engine::render::Screen::Height());
    EXPECT_NEAR(roll.py, height - 1, 0.01f);
    roll.py = height;
    Frames(60, 60);
    EXPECT_NEAR(roll.py, height - 60, 0.01f) << "60 pixels a second at 60 frames";
    roll.py = height;
    // Clears the time gathered by the earlier frames, which could otherwise add a pixel to this
    // count.
    roll.timer = 0;
    Frames(200, 200);
    // A frame lasts 5 ms here, and the roll rises one pixel in 10 ms, so 200 frames give 100
    // pixels. At 60 frames a second each frame lasts longer than 10 ms but still gives one pixel,
    // hence the 60 above.
    EXPECT_NEAR(roll.py, height - 100, 0.01f) << "100 pixels a second at 200 frames";
    // Every area is a title, then its names.
    ASSERT_GE(roll.labelTexts.size(), 4u);
    EXPECT_EQ(roll.labelTexts[0], roll.creditsElements[0].area);
    // Titles stand at even indices and names at odd ones. A block of names is 50 high for each
    // author, so three authors make 150.
    EXPECT_EQ(roll.labelHeights[1], 50.0f * static_cast<float>(roll.creditsElements[0].authors.size()));
}

TEST_F(CreditsTest, StartsAgainFromTheBottomOnlyWhenLooped) {
    Open();
    CreditScreenGUI& roll = Roll();
    float length = 0;
    // Adds the gaps to the heights: 5 after a title, 50 after its names. This must match the
    // spacing the roll itself uses, or the end is looked for in the wrong place.
    for (size_t k = 0; k < roll.labelHeights.size(); ++k) length += roll.labelHeights[k] + (k % 2 == 0 ? 5 : 50);
    const float height = static_cast<float>(engine::render::Screen::Height());

    roll.py = -length + 2;  // the last names are leaving the top
    Frames(1, 60);
    // One frame brings py to -length + 1, just short of the end, so nothing is counted yet. The
    // next three frames cross it: one showing is counted and py is back near the screen's height,
    // give or take the frames left over.
    EXPECT_EQ(roll.numberOfCreditsShown, 0);
    Frames(3, 60);
    EXPECT_EQ(roll.numberOfCreditsShown, 1);
    EXPECT_NEAR(roll.py, height, 2.0f);

    roll.loop = false;
    roll.py = -length + 2;
    Frames(10, 60);
    // Ten frames take py from -length + 2 to about -length - 8. The count stays at the 1 of the
    // looped pass, since an unlooped end neither counts nor restarts.
    EXPECT_EQ(roll.numberOfCreditsShown, 1);
    EXPECT_LT(roll.py, -length) << "gone above the screen for good";
}

TEST_F(SettingsWindowTest, CreditsNameTheLibrariesAndTheFontWithItsLicence) {
    Open();
    const auto& lines = At("Window/Credits").Get<CreditScreenGUI>()->creditsElements;
    std::string all;
    // The line break after each author keeps a searched name from being found across the end of
    // one entry and the start of the next.
    for (const auto& l : lines)
        for (const auto& a : l.authors) all += a + "\n";
    for (const char* name : {"SDL 2", "OpenGL ES 3.0", "Bullet Physics", "OpenAL Soft", "yaml-cpp", "FreeType",
                             "League Spartan", "SIL Open Font License 1.1"})
        EXPECT_NE(all.find(name), std::string::npos) << name;
}

class MakersPageTest : public SettingsWindowTest {
protected:
    // The launcher and the setting are shared by all tests of the process. The launcher also holds
    // this fixture's pointer, so it has to go before the fixture does.
    void TearDown() override {
        platform::UrlOpener::SetLauncher({});
        engine::Config::Set(OpenFacebookPage::kSetting, "");
        SettingsWindowTest::TearDown();
    }
    // The address is set before Open, so that the scene starts with it. The launcher only records
    // the address and answers true, as if a browser had opened, so no test leaves the program.
    void ShowCredits(const std::string& address) {
        engine::Config::Set(OpenFacebookPage::kSetting, address);
        platform::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Open();
        tab->Interact();
        tab->Credits();
        Step();
    }
    std::vector<std::string> opened;
};

TEST_F(MakersPageTest, UnsetTheCreditsShowNoButtonForIt) {
    ShowCredits("");
    // Back being visible shows that the credits are up, so the missing button is not just the
    // effect of a hidden window.
    EXPECT_TRUE(Shown("Window/Credits/Back"));
    EXPECT_FALSE(Shown("Window/Credits/Social"));
}

TEST_F(MakersPageTest, SetItsButtonOpensItInTheBrowser) {
    ShowCredits("https://example.com/brackenholt");
    ASSERT_TRUE(Shown("Window/Credits/Social"));
    Press("Window/Credits/Social");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/brackenholt"});
}

class ChallengesTest : public SettingsWindowTest {
protected:
    Challenges& Slots() {
        auto* c = eng.world().FindOfType<Challenges>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    static std::string Stored(core::DateTime d) { return ExtensionMethods::DateTimeStringBinary(d); }
    // Reads the date from the prefs and not from the component, so it needs a stored date that can
    // be parsed.
    static core::DateTime StoredDate(int slot) {
        return *ExtensionMethods::DateTimeFromStringBinary(*PlayerPrefs::GetString(Challenges::DateKey(slot)));
    }
};

TEST_F(ChallengesTest, NewSlotsRunOutTomorrowWithAKindDrawnForEach) {
    // Taken before Open, so the time left can come out slightly above 24 hours. The margin of 0.01
    // hours, 36 seconds, covers the time the scene takes to open.
    const core::DateTime before = core::DateTime::Now();
    Open();
    Challenges& c = Slots();
    for (int i = 0; i < Challenges::kSlots; ++i) {
        const core::TimeSpan left = StoredDate(i) - before;
        EXPECT_GE(left.TotalHours(), 24.0 - 0.01) << i;
        EXPECT_LE(left.TotalHours(), 24.0 + 0.01) << i;
        EXPECT_GE(c.challenges[i], 1);
        EXPECT_LE(c.challenges[i], c.nOfChallenges);
        EXPECT_EQ(PlayerPrefs::GetInt(Challenges::KindKey(i)), c.challenges[i]);
    }
}

// One slot for each state: slot 0 still has time left, slot 1 ran out a day ago and slot 2 has an
// empty date. Slots 0 and 1 both start with kind 3, so only the date can make them differ.
TEST_F(ChallengesTest, AnExpiredSlotIsRenewedAndAnOpenOneKept) {
    const core::DateTime now = core::DateTime::Now();
    const std::string later = Stored(now + core::TimeSpan::FromParts(0, 5, 0, 0));
    PlayerPrefs::SetInt(Challenges::KindKey(0), 3);
    PlayerPrefs::SetString(Challenges::DateKey(0), later);
    PlayerPrefs::SetInt(Challenges::KindKey(1), 3);
    PlayerPrefs::SetString(Challenges::DateKey(1), Stored(now + core::TimeSpan::FromParts(-1, 0, 0, 0)));
    // An empty date starts the slot's day and leaves its kind for the next time.
    PlayerPrefs::SetString(Challenges::DateKey(2), "");
    engine::Random::Seed(1);  // a seed whose first draw for slot 1 is not 3
    Open();
    Challenges& c = Slots();
    EXPECT_EQ(c.challenges[0], 3);
    // Compares the stored text itself, so even rewriting the date with a slightly different time
    // would fail.
    EXPECT_EQ(*PlayerPrefs::GetString(Challenges::DateKey(0)), later);
    EXPECT_GE((StoredDate(1) - now).TotalHours(), 23.99);
    EXPECT_GE(c.challenges[1], 1);
    EXPECT_LE(c.challenges[1], c.nOfChallenges);
    EXPECT_GE((StoredDate(2) - now).TotalHours(), 23.99);
    // A kind of 0 means that none was drawn: drawn kinds start at 1. The key must be absent too,
    // not stored as 0.
    EXPECT_EQ(c.challenges[2], 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(Challenges::KindKey(2)));
}

}  // namespace
