// The death panel's return to the flag blocks itself while there is no checkpoint to return to or no
// credit to pay for it, as the panel's own offer does.
#include <gtest/gtest.h>

#include "core/inventory_script.h"
#include "hud_fixture.h"
#include "level/hud/death_panel.h"
#include "level/run/checkpoints.h"
#include "ui/block_button.h"
#include "ui/block_conditions.h"

namespace {

class ReturnToFlagTest : public HudTest {};

TEST_F(ReturnToFlagTest, BlockedBeforeACheckpointAndAfterOneOnlyWithoutCreditsOutsideTheTutorial) {
    MakeHub();
    engine::Object* o = SpawnOnCanvas("DeathPanel");
    ASSERT_NE(o, nullptr);
    auto* panel = o->Get<DeathPanel>();
    hub->DeathPanel = panel;
    o->SetActive(true);  // as a death shows it
    Step();
    auto* block = panel->checkButton->object().Get<BlockButton>();
    ASSERT_NE(block, nullptr);
    const Torvane::BlockConditions::CheckpointCondition none;
    struct Case {
        bool reached;
        int credits;
        bool tutorial;
        bool blocked;
    } cases[] = {
        {false, 2, false, true}, {true, 0, false, true}, {true, 1, false, false},
        {true, 0, true, false},  {true, 0, false, true},
    };
    for (const Case& c : cases) {  // a checkpoint once reached stays reached: the cases go in that order
        SCOPED_TRACE(testing::Message() << c.reached << " " << c.credits << " " << c.tutorial);
        hub->isTutorial = c.tutorial;
        InventoryScript::SetCheckpoint(c.credits);
        if (c.reached && checks->CurrentCheckpoint() == glm::vec2(0)) checks->SetCheckpoint(AddCheckpoint(6), true);
        EXPECT_EQ(none.Check(""), c.blocked);
        // Each death shows the offers afresh.
        panel->SetButtons(false);
        Step();
        panel->SetButtons(true);
        Step();
        if (!c.reached) continue;  // no offers are shown at all
        EXPECT_EQ(block->IsBlocked(), c.blocked);
        EXPECT_EQ(panel->checkButton->interactable, !c.blocked);
    }
}

}  // namespace
