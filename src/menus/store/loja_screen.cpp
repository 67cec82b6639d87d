/*
 * Drives the paged store window on top of what Store does for buying, sound and the coin display.
 * Page changes asked for here run through UpdateSelectedScreen, which keeps the window, the board
 * and the tabs in step. An open information page replaces the power-up list until PowerClose
 * brings the list back.
 */
#include "menus/store/loja_screen.h"

#include "engine/widgets/rect_transform.h"
#include "ui/multipage_window.h"

namespace {

// The last sibling is drawn over the others, so successive calls stack their objects in call
// order.
void OnTop(engine::Object& o) {
    if (auto* rt = o.Get<engine::widgets::RectTransform>()) rt->SetAsLastSibling();
}

}  // namespace

void LojaScreen::Describe(engine::Type<LojaScreen>& t) {
    t.Base<Store>()
        .Field("window", &LojaScreen::window)
        .Field("tabButtons", &LojaScreen::tabButtons)
        .Field("btSel", &LojaScreen::btSel)
        .Field("btOff", &LojaScreen::btOff)
        .Field("boardBackground", &LojaScreen::boardBackground)
        .Field("powerMain", &LojaScreen::powerMain)
        .Field("powerPages", &LojaScreen::powerPages)
        .Field("powerUpPage", &LojaScreen::powerUpPage)
        .Operation("PowerUpScreen", &LojaScreen::PowerUpScreen)
        .Operation("UpdateSelectedScreen", &LojaScreen::UpdateSelectedScreen)
        .Operation("UpdateSelectedTab", &LojaScreen::UpdateSelectedTab)
        .Operation("powerInfo", &LojaScreen::powerInfo)
        .Operation("PowerClose", static_cast<void (LojaScreen::*)()>(&LojaScreen::PowerClose));
}

void LojaScreen::OnCreate() {
    Store::OnCreate();
    // Lets openers that have no window of their own find this one through Store::Instance.
    SetInstance(this);
}

void LojaScreen::OnFirstRun() {
    // Until this is set Store::OnEnable plays no opening sound, so the enabling at scene start,
    // ended by the next line, stays silent.
    started_ = true;
    object().SetActive(false);
}

void LojaScreen::OnEnable() {
    Store::OnEnable();
    // Each opening starts at the power-up list, whatever page was left open.
    PowerUpScreen();
    PowerClose();
}

void LojaScreen::PowerUpScreen() { UpdateSelectedScreen(powerUpPage); }

void LojaScreen::UpdateSelectedScreen(int32_t index) {
    if (MultipageWindow* w = window.Get()) w->JumpToPage(index);
    // The board must rise before the tabs are updated: it covers them all, then the selected tab
    // is lifted above it.
    if (engine::Object* board = boardBackground.Get()) OnTop(*board);
    UpdateSelectedTab(index);
}

void LojaScreen::UpdateSelectedTab(int32_t index) {
    for (int32_t i = 0; i < static_cast<int32_t>(tabButtons.size()); ++i) {
        auto* tab = tabButtons[i].Get();
        if (!tab) continue;
        tab->color = i == index ? btSel : btOff;
        if (i == index) OnTop(tab->object());
    }
}

void LojaScreen::powerInfo(int32_t index) {
    if (engine::Object* list = powerMain.Get()) list->SetActive(false);
    for (int32_t i = 0; i < static_cast<int32_t>(powerPages.size()); ++i)
        if (engine::Object* page = powerPages[i].Get()) page->SetActive(i == index);
    MultipageWindow* w = window.Get();
    // An id of 0 means not listening, so opening a second information page adds no second
    // listener.
    if (w && !pageListener_) pageListener_ = w->OnChangePage.Add(this, [this](int page) { PowerClose(page); });
}

void LojaScreen::PowerClose() {
    if (engine::Object* list = powerMain.Get()) list->SetActive(true);
    for (auto& page : powerPages)
        if (engine::Object* p = page.Get()) p->SetActive(false);
}

void LojaScreen::PowerClose(int32_t) {
    PowerClose();
    if (MultipageWindow* w = window.Get(); w && pageListener_) w->OnChangePage.Remove(pageListener_);
    pageListener_ = 0;
}
