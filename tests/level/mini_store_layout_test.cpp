// The mini store's sheets at 4:3, 16:9 and 21:9: the sheet, its ribbon and its cross stay clear of the
// HUD's power-up board and camera buttons, and of the amount banner that slides in after a purchase,
// for the banner's whole life.
#include "core/inventory_script.h"
#include "engine/widgets/rect_transform.h"
#include "level_fixture.h"
#include "menus/store/store.h"
#include "ui/pop_up_controller.h"
#include "ui/pop_up_script.h"

namespace {

struct ScreenSize {
    int width, height;
};

class MiniStoreLayoutTest : public LevelTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    static engine::widgets::Rect RectOf(engine::Object& o) {
        auto* rt = o.Get<engine::widgets::RectTransform>();
        return rt ? rt->CanvasRect() : engine::widgets::Rect{};
    }
    engine::widgets::Rect RectOf(const char* path) {
        engine::Object* o = engine::World::Current().SceneByName("LevelBase")->Find(path + 1);
        EXPECT_NE(o, nullptr) << path;
        return o ? RectOf(*o) : engine::widgets::Rect{};
    }
    static bool Overlap(const engine::widgets::Rect& a, const engine::widgets::Rect& b) {
        return !a.Intersect(b).Empty();
    }
    /// The open sheet, its ribbon and its cross, none of which may be covered.
    std::vector<std::pair<std::string, engine::widgets::Rect>> Sheet(engine::Object& sheet) {
        return {{sheet.Name(), RectOf(sheet)},
                {sheet.Name() + " ribbon", RectOf(*sheet.Find("TitleBanner"))},
                {sheet.Name() + " cross", RectOf(*sheet.Find("Close"))}};
    }
    void ExpectClearOfTheHud(engine::Object& sheet) {
        for (const auto& [name, rect] : Sheet(sheet))
            for (const char* hud : {"/HUD/PowerUps/Board", "/HUD/TopBar/Cameras"})
                EXPECT_FALSE(Overlap(rect, RectOf(hud))) << name << " on " << hud;
    }
    /// Steps `seconds` and checks every frame that the Slow banner, while out, covers nothing of the sheet.
    void ExpectClearOfTheBanner(engine::Object& sheet, double seconds, bool& seen) {
        engine::Object& banner = *PopUpScript::Instance()->object().Find("Amounts/Slow");
        for (int i = 0; i < int(seconds * 60); ++i) {
            Step();
            if (!banner.ActiveInHierarchy()) continue;
            seen = true;
            for (const auto& [name, rect] : Sheet(sheet))
                ASSERT_FALSE(Overlap(rect, RectOf(banner))) << name << " under the banner, frame " << i;
        }
    }
};

TEST_P(MiniStoreLayoutTest, TheSheetsStandClearOfTheHudAndOfTheAmountBanner) {
    width_ = GetParam().width;
    height_ = GetParam().height;
    StartLevel("w1c0c0l1");
    for (int i = 0; i < 900 && !StartButtonShown(); ++i) {
        if (PopUp::IsOpen()) PopUp::Close();
        Step();
    }
    LojaSlim* mini = Hub().LojaSlim.Get();
    ASSERT_NE(mini, nullptr);
    mini->OpenScreen(static_cast<int32_t>(LojaSlim::Screen::Slow));
    Step(2);
    engine::Object& slow = *mini->slowScreen;
    engine::Object& list = *mini->screenPowerUp;
    ExpectClearOfTheHud(slow);

    InventoryScript::SetCoin(400);
    mini->BuySlow(1);
    Step();
    Seconds(1.6);
    Torvane::PopUp::PopUpController::Instance()
        ->object()
        .Find("Window/Buttons/Main")
        ->Get<engine::widgets::Button>()
        ->Press();
    bool seen = false;
    ExpectClearOfTheBanner(slow, 1, seen);
    slow.Find("Close")->Get<engine::widgets::Button>()->Press();
    Step(2);
    ASSERT_TRUE(list.ActiveInHierarchy());
    ExpectClearOfTheHud(list);
    ExpectClearOfTheBanner(list, 5, seen);
    EXPECT_TRUE(seen) << "the purchase showed no banner";
}

INSTANTIATE_TEST_SUITE_P(Screens, MiniStoreLayoutTest,
                         ::testing::Values(ScreenSize{960, 720}, ScreenSize{1280, 720}, ScreenSize{1680, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
