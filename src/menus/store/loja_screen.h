#pragma once
// The world map's store window: a paged window with a tab per page, the power-up list with one
// information page per power-up, and the coin display while it is open.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/widgets/image.h"
#include "menus/store/store.h"

class MultipageWindow;

class LojaScreen : public Store {
public:
    engine::Ref<MultipageWindow> window;
    /// By page.
    std::vector<engine::Ref<engine::widgets::Image>> tabButtons;
    engine::Color btSel{1, 1, 1, 1}, btOff{0.72f, 0.62f, 0.5f, 1};
    /// Drawn over the tabs that are not selected.
    engine::Ref<engine::Object> boardBackground;
    /// The power-up list.
    engine::Ref<engine::Object> powerMain;
    /// One information page per power-up.
    std::vector<engine::Ref<engine::Object>> powerPages;
    /// The window's page of the power-up list.
    int32_t powerUpPage = 0;

    void PowerUpScreen();
    void UpdateSelectedScreen(int32_t index);
    void UpdateSelectedTab(int32_t index);
    void powerInfo(int32_t index);
    void PowerClose();
    /// Turning the window's page closes an open information page, once.
    void PowerClose(int32_t page);

    static void Describe(engine::Type<LojaScreen>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnEnable() override;

private:
    engine::Event<int>::Id pageListener_ = 0;
};
