/*
 * Checks the modal dialog from its static calls down to its window: Display fills and shows it and
 * stops the game clock, and a button or Close gives the clock back and starts the shrinking. The
 * window is a single shared instance, so a new dialog reuses its labels and buttons, and the tests
 * read them through paths below "Window". Because a dialog holds the time scale at 0, its tweens
 * and its delayed hide have to run on real time. Tests that open dialogs in turn often wait a
 * second so that the previous one has finished closing.
 */
#include "ui/pop_up.h"

#include "platform/preferences.h"
#include "ui/pop_up_script.h"
#include "ui_fixture.h"

using Torvane::PopUp::PopUpController;

namespace {

class DialogTest : public UiTest {
protected:
    PopUpController& Window() {
        PopUpController* c = PopUpController::Instance();
        // Records the failure but does not stop the test; the line after it still needs an
        // instance.
        EXPECT_NE(c, nullptr);
        return *c;
    }
    engine::widgets::Button& Button(const char* which) {
        engine::Object* o = Window().object().Find(std::string("Window/") + which);
        EXPECT_NE(o, nullptr) << which;
        return *o->Get<engine::widgets::Button>();
    }
    // Looks through the whole hierarchy, so a button under a hidden parent counts as not shown.
    bool Shown(const char* which) { return Button(which).object().ActiveInHierarchy(); }
    std::string Text(const char* path) {
        return Window().object().Find(std::string("Window/") + path)->Get<engine::widgets::Label>()->Text();
    }
    /// Presses a window button once its pop-in has ended.
    void Press(const char* which) {
        Seconds(1.6);
        Button(which).Press();
    }
};

TEST_F(DialogTest, StopsTheClockAndGivesBackTheScaleFromBefore) {
    // Starting from 0 shows that the saved value is given back and not simply 1.
    for (float before : {1.0f, 0.5f, 0.0f}) {
        engine::Time::SetTimeScale(before);
        PopUp::Display("Title", "Message", {});
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        EXPECT_TRUE(PopUp::IsOpen());
        EXPECT_TRUE(Window().window->Enabled());
        EXPECT_TRUE(Window().stopInterection->Enabled());
        Step(3);
        PopUp::Close();
        EXPECT_EQ(engine::Time::TimeScale(), before);
        // Still open while it shrinks, 0.4 s of real time.
        Step(10);
        // At 30 frames a second, 10 frames are 0.33 s, short of the 0.4 s shrink; the 3 that
        // follow make 0.43 s, just past it.
        EXPECT_TRUE(PopUp::IsOpen());
        Step(3);
        EXPECT_FALSE(PopUp::IsOpen());
        EXPECT_FALSE(Window().window->Enabled());
        EXPECT_FALSE(Window().stopInterection->Enabled());
    }
}

TEST_F(DialogTest, ASecondDialogReplacesTheFirstAndKeepsItsSavedScale) {
    engine::Time::SetTimeScale(0.5f);
    bool firstRan = false, secondRan = false;
    PopUp::Display("First", "one", {PopUp::PurpleButton("A", [&] { firstRan = true; })});
    Step(5);
    // The clock already stands at 0 here. Saving the scale afresh would store that 0 and leave the
    // game stopped after closing, so the 0.5 from the first dialog has to be kept.
    PopUp::Display("Second", "two", {PopUp::BlueButton("B", [&] { secondRan = true; })});
    EXPECT_EQ(Text("TitleBanner/Text"), "Second");
    EXPECT_EQ(Text("Message"), "two");
    Press("Buttons/Main");
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(firstRan);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    // A close with nothing open changes nothing.
    Seconds(1);
    // Differs from the 0.5 saved earlier, so a stray restore by Close would show.
    engine::Time::SetTimeScale(0.25f);
    PopUp::Close();
    EXPECT_EQ(engine::Time::TimeScale(), 0.25f);
}

// The place in the list decides the button: first main, second close, third the extra one. An
// empty list still yields a main button reading OK, so a dialog can be dismissed.
TEST_F(DialogTest, ButtonListsFillMainCloseAndThird) {
    PopUp::Display("T", "M", {});
    EXPECT_TRUE(Shown("Buttons/Main"));
    EXPECT_EQ(Text("Buttons/Main/Text"), "<voffset=0.5em>OK</voffset>");
    EXPECT_FALSE(Shown("CloseButton"));
    EXPECT_FALSE(Shown("Buttons/Third"));

    PopUp::Display("T", "M", {PopUp::CyanButton("Go", {})});
    EXPECT_TRUE(Shown("CloseButton"));  // no description: shown with its own art, only closing
    EXPECT_FALSE(Shown("Buttons/Third"));

    int negative = 0;
    PopUp::Display(
        "T", "M",
        {PopUp::CyanButton("Go", {}), PopUp::NegativeBtn([&] { ++negative; }), PopUp::BlueButton("Third", {})});
    EXPECT_TRUE(Shown("Buttons/Third"));
    EXPECT_EQ(Text("Buttons/Third/Text"), "<voffset=0.5em>Third</voffset>");
    Press("CloseButton");
    EXPECT_EQ(negative, 1);
    // Several dialogs replaced one another without a close between them, yet the scale from before
    // the first one comes back.
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // An explicit empty entry hides the close button, whereas leaving the entry out shows it.
    PopUp::Display("T", "M", {PopUp::CyanButton("Go", {}), PopUp::EmptyButton()});
    EXPECT_FALSE(Shown("CloseButton"));
}

TEST_F(DialogTest, TintOfNoAlphaDrawsWhite) {
    PopUp::ButtonDetails b = PopUp::PositiveBtn({});
    // Alpha 0 stands for no tint: the colour is ignored and opaque white used, as drawing it as
    // given would make the button invisible.
    b.color = {0.2f, 0.3f, 0.4f, 0};
    PopUp::Display("T", "M", {b});
    auto* img = Button("Buttons/Main").object().Get<engine::widgets::Image>();
    EXPECT_EQ(img->color, (engine::Color{1, 1, 1, 1}));
    // The same image is used again, so each dialog has to set its colour anew and the white must
    // not stick.
    PopUp::Display("T", "M", {PopUp::BlueButton("B", {})});
    EXPECT_EQ(img->color, (engine::Color{0.2144001f, 0.2284135f, 0.6226415f, 1}));
}

TEST_F(DialogTest, ADialogOpenedFromAButtonOfAClosingOneStaysOpen) {
    engine::Time::SetTimeScale(0.5f);
    float scaleInAction = -1;
    PopUp::Display("First", "", {PopUp::OkButton([&] {
                       scaleInAction = engine::Time::TimeScale();
                       // Opens the second dialog while the first is closing, so the hide still due
                       // for the first must not take the shared window away.
                       PopUp::Display("Second", "", {});
                   })});
    Press("Buttons/Main");
    EXPECT_EQ(scaleInAction, 0.5f);  // the clock is given back before the action runs
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Seconds(1);  // past the first dialog's pending hide
    EXPECT_TRUE(PopUp::IsOpen());
    EXPECT_TRUE(Window().window->Enabled());
    EXPECT_EQ(Text("TitleBanner/Text"), "Second");
    Press("Buttons/Main");
    // Follows from the order above: had the action run with the clock still stopped, the second
    // dialog would have saved 0 and given that back.
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(DialogTest, WindowGrowsInAndButtonsPopIn) {
    PopUp::Display("T", "M", {PopUp::OkButton(), PopUp::NegativeBtn({})});
    engine::Object& panel = *Window().object().Find("Window");
    EXPECT_LT(panel.transform().LocalScale().x, 0.05f);  // the tween's first step runs inside the show
    EXPECT_EQ(Button("Buttons/Main").transform().LocalScale(), glm::vec3(0));
    // The panel is at full size after 0.5 s; the buttons are checked only at 1.7 s, since their
    // pop-in ends later.
    Seconds(0.5);
    EXPECT_NEAR(panel.transform().LocalScale().x, 1, 1e-5f);
    Seconds(1.2);
    EXPECT_EQ(Button("Buttons/Main").transform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(Button("CloseButton").transform().LocalScale(), glm::vec3(1));
}

TEST_F(DialogTest, SkipLevelWordingsByOption) {
    struct Case {
        int option;
        const char *title, *message;
    };
    // Option 7 has no wording: title and message are empty, but the dialog still opens with a
    // working Skip button.
    for (const Case& c : {Case{2, "Skip Level?", "Is this level too hard? Skip this level and try another one!"},
                          Case{1, "Skip Level", "Would you like to skip this level?"}, Case{7, "", ""}}) {
        int skipped = 0, refused = 0;
        PopUp::Instance().SkipLevel(
            c.option, [&] { ++skipped; }, [&] { ++refused; });
        EXPECT_EQ(Text("TitleBanner/Text"), c.title);
        EXPECT_EQ(Text("Message"), c.message);
        EXPECT_EQ(Text("Buttons/Main/Text"), "Skip");
        EXPECT_TRUE(Window().leftTopImg->Enabled());
        Press("Buttons/Main");
        EXPECT_EQ(skipped, 1);
        EXPECT_EQ(refused, 0);
        // Lets this dialog finish closing before the next case opens its own.
        Seconds(1);
    }
}

TEST_F(DialogTest, RateUsWritesItsFlagOnlyFromTheMainButton) {
    PopUp::Instance().RateUs();
    // Refusing comes first, while the key is still missing; after the main button has written it,
    // its absence could no longer be checked.
    Press("CloseButton");
    EXPECT_FALSE(platform::Preferences::HasKey("rateUs"));
    Seconds(1);
    bool positive = false;
    PopUp::Instance().RateUs({}, [&] { positive = true; });
    Press("Buttons/Main");
    EXPECT_TRUE(positive);
    EXPECT_EQ(platform::Preferences::GetInt("rateUs"), 1);
}

TEST_F(DialogTest, PushNotificationStoresConsentThenRunsPositive) {
    int pushSeen = -1;
    // Reads the stored value inside the callback, which proves that the consent is written before
    // the callback runs.
    PopUp::Instance().PushNotification([&] { pushSeen = Ledgerwick::PlayerPrefs::GetInt("push"); });
    EXPECT_EQ(Text("TitleBanner/Text"), "<indent=10%>The Game Would Like to Send you Notifications");
    Press("Buttons/Main");
    EXPECT_EQ(pushSeen, 1);
    EXPECT_FALSE(Window().IsClosing() && engine::Time::TimeScale() == 0);
}

TEST_F(DialogTest, BonusReminderSwapsTheIconBackOnlyThroughItsCloseButton) {
    PopUp& catalogue = PopUp::Instance();
    Step();
    engine::Object& icon = Window().iconImage->object();
    engine::Object& bonus = *Window().bonusIcon;
    catalogue.BonusReminder();
    EXPECT_TRUE(bonus.ActiveSelf());
    // The bonus icon takes the normal icon's place, so exactly one of the two is active at a time
    // here.
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(Shown("Buttons/Main"));
    Press("CloseButton");
    EXPECT_FALSE(bonus.ActiveSelf());
    EXPECT_TRUE(icon.ActiveSelf());

    Seconds(1);
    catalogue.BonusChallenge();
    PopUp::Close();
    EXPECT_TRUE(bonus.ActiveSelf());  // a close from code leaves it
}

TEST_F(DialogTest, StockDialogsComeThroughTheHooks) {
    InventoryScript::SetCoin(3);
    // Spending 30 with only 3 coins opens the alert, though the test makes no PopUp call that
    // would show it: the inventory reaches the dialog through its hooks.
    InventoryScript::UseCoin(30);
    EXPECT_TRUE(PopUp::IsOpen());
    EXPECT_EQ(Text("TitleBanner/Text"), "Coin Alert!");
}

}  // namespace

namespace {

TEST_F(DialogTest, TheCatalogueAndItsWindowOutliveASceneChange) {
    PopUp::Display("Before", "", {});
    PopUp::Close();
    Seconds(1);
    ASSERT_NE(eng.world().LoadSceneNow("second"), nullptr);
    Step();
    PopUp::Instance().SkipLevel(1, {});
    EXPECT_TRUE(PopUp::IsOpen());
    EXPECT_EQ(Text("TitleBanner/Text"), "Skip Level");
    // Exactly one controller: the window was neither lost with the old scene nor made a second
    // time in the new one.
    EXPECT_EQ(engine::World::Current().FindAllOfType<PopUpController>().size(), 1u);
}

}  // namespace

namespace {

TEST_F(DialogTest, StockBannersMakeTheirOwnerWhenNoSceneHasOne) {
    // This fixture spawns no banner owner, so the first queued banner has to create one.
    ASSERT_EQ(PopUpScript::Instance(), nullptr);
    InventoryScript::UpCoin(10, true);
    ASSERT_NE(PopUpScript::Instance(), nullptr);
    EXPECT_EQ(PopUpScript::Instance()->Queued(), 1u);
    Step();
    EXPECT_TRUE(PopUpScript::Instance()->object().Find("Amounts/Coin")->ActiveSelf());
}

TEST_F(DialogTest, EveryTitleFitsItsRibbonOnOneLineAndOnlyALongOneShrinks) {
    PopUp::Display("Coin Alert!", "Message", {});
    Step(2);
    engine::widgets::Label& title = *Window().title;
    title.Layout();
    // Sets the measure for the loop below: a title that fits is drawn at its maximum size, and
    // shrinking is left for those that do not.
    EXPECT_EQ(title.UsedSize(), title.maxSize) << "a short title keeps the ribbon's full size";
    for (const char* text :
         {"Character not available!", "BONUS LEVEL unlocked!", "Congratulations!", "Wrong Character", "Reset Progress",
          "Coming Soon!", "LOCKED LEVEL!", "Chapter locked", "BONUS LEVEL", "Buy 200 Teleport?", "Upgrade Teleport?",
          "<indent=10%>The Game Would Like to Send you Notifications"}) {
        // Each title replaces the one before in the still open window, so its layout must be
        // worked out again for every text.
        PopUp::Display(text, "Message", {});
        Step(2);
        const engine::widgets::TextLayout& layout = title.Layout();
        EXPECT_EQ(layout.lines, 1) << text;
        EXPECT_TRUE(layout.fits) << text;
    }
}

}  // namespace
