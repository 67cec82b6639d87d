// The skip question after deaths in one level: it holds the death countdown, and its close gives the
// countdown back; a bonus level never asks.
#include <gtest/gtest.h>

#include "core/world_database.h"
#include "hud_fixture.h"
#include "level/hud/death_panel.h"
#include "services/pop_up_event_handler.h"
#include "services/register.h"
#include "ui/pop_up.h"
#include "ui/pop_up_controller.h"

namespace {

class SkipQuestionTest : public HudTest {
protected:
    void Build() {
        RegisterServiceTypes();
        MakeHub();
        tracker = &hub->object().Add<CheckpointTracker>();
        hub->CheckTracker = tracker;
        engine::Object* o = SpawnOnCanvas("DeathPanel");
        ASSERT_NE(o, nullptr);
        panel = o->Get<DeathPanel>();
        hub->DeathPanel = panel;
        engine::Object::Create("Prompts").Add<PopUpEventHandler>();
        Step();
    }
    /// A death that brings the level's count to `deaths`; the open dialog's title, empty for none.
    std::string DieAt(int deaths) {
        tracker->deaths = deaths;
        PlayerScript::OnDeath.Raise();
        Step();
        if (!PopUp::IsOpen()) return {};
        return Torvane::PopUp::PopUpController::Instance()->title->Text();
    }
    CheckpointTracker* tracker = nullptr;
    DeathPanel* panel = nullptr;
};

TEST_F(SkipQuestionTest, TheQuestionHoldsTheCountdownUntilItIsClosed) {
    Build();
    WorldDatabase::SetCurrentLevel(WorldDatabase::PeekLevelAt(1, 0, 0, 3));
    EXPECT_EQ(DieAt(27), "");
    EXPECT_TRUE(panel->StartBool());
    EXPECT_EQ(DieAt(28), "Skip Level");
    EXPECT_FALSE(panel->StartBool());
    Torvane::PopUp::PopUpController::Instance()->button0.button->Press();
    Step();
    EXPECT_TRUE(panel->StartBool());
    Seconds(0.5);
    EXPECT_EQ(DieAt(48), "Skip Level?");
}

TEST_F(SkipQuestionTest, ABonusLevelNeverAsks) {
    Build();
    LevelAsset* bonus = WorldDatabase::PeekLevelAt(1, 0, 1, 8);
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(bonus->IsBonus());
    WorldDatabase::SetCurrentLevel(bonus);
    EXPECT_EQ(DieAt(28), "");
    EXPECT_TRUE(panel->StartBool());
}

}  // namespace
