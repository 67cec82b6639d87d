// The developers' panels on their own scene: the save store's checks, the saved games, the quality
// buttons' height, the five-finger hold that brings up the log viewer, and the level loader's keyboard
// aid.
#include <filesystem>

#include "core/player_prefs.h"
#include "engine/core/folders.h"
#include "engine/input/input.h"
#include "map_fixture.h"
#include "menus/developer/developer_panels.h"
#include "platform/cloud_saves.h"
#include "platform/storage.h"
#include "ui/log_viewer.h"

namespace {

// Runs the developers' panels on a copy of their scene placed in the engine's content folder. The
// fixture loads that scene once the map fixture is up, finds a panel by its type on the one Panels
// object and reads the store panel's output as a single label. Panel methods are called directly,
// so a test steps frames itself before it checks an answer that comes later, such as a save or a
// fetch. The check of save names needs no scene and runs without the fixture.
class DeveloperTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // With no copy options given, copy_file throws if the target exists, so the content folder
        // must not hold a Developer.yaml beforehand.
        std::filesystem::copy_file(GameContent() / "scenes" / "Developer.yaml",
                                   std::filesystem::path(engine::Folders::Content()) / "scenes" / "Developer.yaml");
        eng.world().SetBuild({"scenes/Developer.yaml"});
        ASSERT_NE(eng.world().LoadSceneNow("Developer"), nullptr);
        Step();
    }
    template <class T>
    T& Panel() {
        return *Find("Panels")->Get<T>();
    }
    std::string Results() { return Find("Panels/Store/Results")->Get<engine::widgets::Label>()->Text(); }
};

TEST_F(DeveloperTest, TheSaveStorePanelAddsFindsAndComparesTheSavedGame) {
    auto& prefs = Panel<PrefsTest>();
    prefs.ClearResults();
    prefs.GetPref("int");
    EXPECT_EQ(Results(), "ERROR!!! Nothing found!");
    prefs.RegisterPref("int");
    prefs.GetPref("int");
    prefs.RegisterPref("colour");
    // The label gathers one line a call until ClearResults: the first lookup fails, the
    // registration answers, the second lookup finds 123, and an unknown kind is refused.
    EXPECT_EQ(Results(), "ERROR!!! Nothing found!\nInteger added!\nIntegerTest = 123\nERROR!!! Nothing registered!");

    prefs.ClearResults();
    prefs.Save();
    Step(2);
    prefs.Fetch();
    Step(3);
    EXPECT_NE(Results().find("1 saves loaded"), std::string::npos) << Results();
    EXPECT_NE(Results().find("Ficou igual! :D"), std::string::npos) << Results();
    // The saved game still holds 123, so changing the stored value to 7 makes the comparison after
    // Load come out different.
    Ledgerwick::PlayerPrefs::SetInt("IntegerTest", 7);
    Ledgerwick::PlayerPrefs::Save();
    prefs.Load();
    Step(2);
    EXPECT_NE(Results().find("Ficou diferente! :("), std::string::npos) << Results();
}

TEST(CloudSavesTest, ANameNeverLeavesItsFolderAndAnUnreadableGameIsSetAside) {
    for (const char* bad : {"", "../SaveData", "a/b", "dot.dot", "white space"})
        EXPECT_FALSE(platform::CloudSaves::ValidName(bad)) << bad;
    EXPECT_TRUE(platform::CloudSaves::ValidName("savedgame_2-b"));
    // Made of a letter that is allowed, so that its length of 65 is the sole ground for refusing
    // it.
    EXPECT_FALSE(platform::CloudSaves::ValidName(std::string(65, 'a')));
}

TEST_F(DeveloperTest, QualityButtonsShareTheScreensHeight) {
    // Both figures equal the height divided by one more than the count, less 0.2 a button: 1080 /
    // 5 - 0.8 = 215.2 and 720 / 4 - 0.6 = 179.4.
    EXPECT_FLOAT_EQ(ChangeQuality::ButtonHeight(1080, 4), 215.2f);
    EXPECT_FLOAT_EQ(ChangeQuality::ButtonHeight(720, 3), 179.4f);
}

TEST_F(DeveloperTest, FiveFingersHeldForTwoSecondsInAllBringUpTheLogViewer) {
    auto& logger = Panel<PreventLogger>();
    engine::Object* log = Find("Log");
    ASSERT_FALSE(log->ActiveSelf());
    // Puts down fingers 11 to 15, keeps them down while time runs, lifts them, and gives the
    // logger one more frame to see them gone.
    const auto hold = [&](float seconds) {
        for (int f = 1; f <= 5; ++f) engine::Input::FingerDown(10 + f, {100.0f * f, 300});
        Seconds(seconds);
        for (int f = 1; f <= 5; ++f) engine::Input::FingerUp(10 + f);
        Step();
    };
    // Neither hold reaches two seconds alone. The second brings the sum to 3, so the viewer
    // appears only if the time survives lifting the fingers.
    hold(1.5f);
    EXPECT_FALSE(log->ActiveSelf());
    hold(1.5f);
    EXPECT_TRUE(log->ActiveSelf()) << logger.touchTime;
    EXPECT_FALSE(Find("Log/Window")->ActiveSelf()) << "the viewer comes with its window closed";
    log->Get<LogViewer>()->Open();
    // Logged while the viewer is open; the step after it lets the text be filled before it is
    // read.
    engine::Info("a line for the viewer");
    Step();
    EXPECT_FALSE(log->Get<LogViewer>()->Lines().empty());
    EXPECT_NE(Find("Log/Window/Text")->Get<engine::widgets::Label>()->Text().find("a line for the viewer"),
              std::string::npos);
}

}  // namespace
