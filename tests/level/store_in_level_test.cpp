// The coin store and the character choice inside a level: an empty power-up opens the mini store on
// its own screen before the run, and the next level asks for its character instead of sending the
// player back to the map.
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/world_database.h"
#include "level/hud/power_ups.h"
#include "level_fixture.h"
#include "menus/characters/character_change.h"
#include "menus/store/store.h"
#include "ui/pop_up_controller.h"

namespace {

class StoreInLevelTest : public LevelTest {
protected:
    void UntilReady() {
        for (int i = 0; i < 900 && !StartButtonShown(); ++i) {
            if (PopUp::IsOpen()) PopUp::Close();
            Step();
        }
        ASSERT_TRUE(StartButtonShown());
    }
    PowerUpButtons& Button(PowerUp p) { return *Hub().PowerUpManager->PowerUpButtons[static_cast<size_t>(p)]; }
    std::string DialogMessage() {
        auto* d = Torvane::PopUp::PopUpController::Instance();
        return d && PopUp::IsOpen() ? d->object().Find("Window/Message")->Get<engine::widgets::Label>()->Text() : "";
    }
    void PressDialog(const char* which) {
        Seconds(1.6);
        Torvane::PopUp::PopUpController::Instance()
            ->object()
            .Find(std::string("Window/") + which)
            ->Get<engine::widgets::Button>()
            ->Press();
        Step();
    }
    /// Wins the first level at once and asks for the next, the next one needing the Jester.
    void NextNeedsTheJester() {
        StartLevel("w1c0c0l1");
        UntilReady();
        LevelAsset* next = WorldDatabase::PeekNextLevel();
        ASSERT_NE(next, nullptr);
        next->requiredCharacter = Jester;
        Flow().Next(false);
        for (int i = 0; i < 600 && DialogMessage().find("Jester") == std::string::npos; ++i) {
            // The bonus notice may come first.
            if (DialogMessage().find("BONUS") != std::string::npos) PressDialog("Buttons/Main");
            Step();
        }
        ASSERT_EQ(DialogMessage(), "You need the Jester to play this level. Do you wanna switch character?");
    }
    bool Loaded(const char* scene) {
        engine::Scene* s = engine::World::Current().SceneByName(scene);
        return s && s->IsLoaded();
    }
};

TEST_F(StoreInLevelTest, AnEmptyPowerUpOpensTheMiniStoreOnItsScreenBeforeTheRunOnly) {
    StartLevel("w1c0c0l1");
    UntilReady();
    ASSERT_EQ(InventoryScript::slow, 0);
    LojaSlim* mini = Hub().LojaSlim.Get();
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(mini->object().ActiveSelf());
    // The greyed button takes no click of its own; its tap still reaches the store.
    EXPECT_FALSE(Button(PowerUp::Slow).button->IsInteractable());
    Button(PowerUp::Slow).OnPointerClick({});
    Step();
    EXPECT_TRUE(mini->object().ActiveSelf());
    EXPECT_EQ(mini->activeScreen, LojaSlim::Screen::Slow);
    EXPECT_TRUE(mini->slowScreen->ActiveInHierarchy());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Bought there, the board counts it at once.
    InventoryScript::SetCoin(400);
    mini->BuySlow(1);
    Step();
    PressDialog("Buttons/Main");
    EXPECT_EQ(InventoryScript::slow, 1);
    EXPECT_EQ(Button(PowerUp::Slow).AmmountText->Text(), "1");
    mini->CloseAll();
    mini->CloseAll();
    Step();
    EXPECT_FALSE(mini->object().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    Flow().BeginRun();
    Seconds(0.5);
    Button(PowerUp::Teleport).OnPointerClick({});
    Step();
    EXPECT_FALSE(mini->object().ActiveSelf()) << "during the run an empty power-up does nothing";
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(StoreInLevelTest, TheNextLevelsCharacterIsAskedForAndAcceptedInTheLevel) {
    NextNeedsTheJester();
    PressDialog("Buttons/Main");
    EXPECT_EQ(CharacterChange::ActiveChar(), Jester);
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt("Character"), Jester);
    for (int i = 0; i < 1800 && !Loaded("w1c0c0l2"); ++i) {
        if (PopUp::IsOpen() && DialogMessage().empty()) PopUp::Close();
        Step();
    }
    EXPECT_TRUE(Loaded("w1c0c0l2"));
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(StoreInLevelTest, RefusingTheNextLevelsCharacterGoesToTheMap) {
    NextNeedsTheJester();
    PressDialog("CloseButton");
    for (int i = 0; i < 600 && !Loaded("loadScene") && !Loaded("Mundo"); ++i) Step();
    EXPECT_TRUE(Loaded("loadScene") || Loaded("Mundo"));
    EXPECT_EQ(CharacterChange::ActiveChar(), Characters::Knight);
    EXPECT_FALSE(Loaded("w1c0c0l2"));
    EXPECT_EQ(NewFaults(), 0u);
}

}  // namespace
