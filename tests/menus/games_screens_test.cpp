// The achievements and leaderboards screens over the settings, filled from the device's own games
// service as the player stands with it.
#include "menus/settings/games_screens.h"

#include <fstream>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "settings_fixture.h"

namespace {

// Checks the two games-service screens against a record file that the test itself writes into the
// data folder. A test writes that file, opens the settings and then goes through Choose, which
// walks tab, button and dialog as a player would and stores the screen it finds in `screens`. The
// row helpers read through that pointer, so they can be used only after Choose. Rows are looked up
// by the service's id, which is also the name of the row's object.
const std::string kPlayGames = "Window/Settings/Panel/Main/PlayGames";

class GamesScreensTest : public SettingsWindowTest {
protected:
    /// The settings' games-service dialog, and one of its two buttons.
    void Choose(const char* button) {
        tab->Interact();
        Press(kPlayGames);
        PressDialog(button);
        Step(3);  // the sign-in answers on the next frame
        screens = eng.world().FindOfType<GamesScreens>();
        // A fatal assert leaves only this helper, not the test that called it, so a screen that
        // was not found also fails the test's own next use of it.
        ASSERT_NE(screens, nullptr);
    }
    engine::Object& Row(const std::string& list, const std::string& id) {
        engine::Object* row = screens->object().Find("Window/Panel/" + list + "/List/" + id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    std::string RowText(engine::Object& row, const char* path) {
        return row.Find(path)->Get<engine::widgets::Label>()->Text();
    }
    size_t Rows(const std::string& list) {
        return screens->object().Find("Window/Panel/" + list + "/List")->Children().size();
    }

    GamesScreens* screens = nullptr;
};

TEST_F(GamesScreensTest, AchievementsShowTheirStepsSealsAndHiddenOnesAsQuestionMarks) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before Open and Choose lead to its being read.
    std::ofstream(data + "/games_service.json") << R"({"achievements": {
        "ach_deaths_2": {"steps": 4}, "ach_first_level": {"percent": 100}, "ach_distance_2": {"percent": 15},
        "ach_chars_used_three": {"percent": 100}}, "scores": {}})";
    Open();
    Choose("Buttons/Main");
    ASSERT_TRUE(screens->IsOpen());
    EXPECT_EQ(screens->title->Text(), "Achievements");
    // The file names four achievements, yet 79 rows appear: the list comes from the full set of
    // achievements, and the file only adds the player's progress.
    EXPECT_EQ(Rows("Achievements"), 79u);
    EXPECT_FALSE(screens->object().Find("Window/Panel/Leaderboards")->ActiveSelf());

    // A stepped achievement fills its bar by steps over goal, 4 / 10 = 0.4, and one without steps
    // by its percentage, 15% = 0.15. At 100 percent the text turns to "Earned" and the seal shows.
    // An achievement missing from the file counts as zero progress.
    struct Case {
        const char* id;
        const char* name;
        const char* steps;
        float fill;
        bool sealed;
    } cases[] = {
        {"ach_deaths_2", "Fallen Knight 2", "4/10", 0.4f, false},
        {"ach_deaths_11", "Fallen Knight 11", "0/10,000", 0, false},
        {"ach_first_level", "First Steps", "Earned", 1, true},
        {"ach_distance_2", "Long Road 2", "15%", 0.15f, false},
        // Hidden until earned or revealed.
        {"ach_chars_used_two", "?", "", 0, false},
        {"ach_chars_used_three", "Many Faces: Three", "Earned", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Object& row = Row("Achievements", c.id);
        EXPECT_EQ(RowText(row, "Name"), c.name);
        EXPECT_EQ(RowText(row, "Bar/Steps"), c.steps);
        EXPECT_NEAR(row.Find("Bar/Fill")->Get<engine::widgets::Image>()->fillAmount, c.fill, 1e-4);
        EXPECT_EQ(row.Find("Seal")->ActiveSelf(), c.sealed);
        // Compares two truths, so it fails both when a hidden row gives its description away and
        // when a visible row has lost its own.
        EXPECT_EQ(RowText(row, "Description") == "?", std::string(c.name) == "?");
    }

    // Closed, the settings stand where they were; opened again, the rows are made afresh, not added.
    screens->Close();
    Step();
    EXPECT_FALSE(screens->IsOpen());
    EXPECT_TRUE(Shown("Window"));
    Choose("Buttons/Main");
    // Would be 158 if the second opening added its rows to those of the first.
    EXPECT_EQ(Rows("Achievements"), 79u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GamesScreensTest, LeaderboardsShowThePlayersBest) {
    std::ofstream(data + "/games_service.json")
        << R"({"achievements": {}, "scores": {"lb_total": 1234567, "lb_knight_bonus_1": -1}})";
    Open();
    Choose("Buttons/Third");
    ASSERT_TRUE(screens->IsOpen());
    EXPECT_EQ(screens->title->Text(), "Leaderboards");
    // One row for each board, though the file has a score for just two of them.
    EXPECT_EQ(Rows("Leaderboards"), 29u);
    EXPECT_FALSE(screens->object().Find("Window/Panel/Achievements")->ActiveSelf());
    EXPECT_EQ(RowText(Row("Leaderboards", "lb_total"), "Name"), "Total Score");
    // Large figures are grouped by thousands, as the step goals are on the achievements screen.
    EXPECT_EQ(RowText(Row("Leaderboards", "lb_total"), "Best"), "1,234,567");
    // Never reported, and reported as a level never played.
    EXPECT_EQ(RowText(Row("Leaderboards", "lb_char3_bonus_4"), "Best"), "-");
    EXPECT_EQ(RowText(Row("Leaderboards", "lb_knight_bonus_1"), "Best"), "-");
}

}  // namespace
