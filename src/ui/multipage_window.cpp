#include "ui/multipage_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"

void MultipageWindow::Describe(engine::Type<MultipageWindow>& t) {
    t.Field("pages", &MultipageWindow::pages);
    t.Field("pageToStart", &MultipageWindow::pageToStart);
    t.Field("prevButton", &MultipageWindow::prevButton);
    t.Field("nextButton", &MultipageWindow::nextButton);
    t.Field("backToStartOnDisable", &MultipageWindow::backToStartOnDisable);
    t.Operation("JumpToPage", &MultipageWindow::JumpToPage);
    t.Operation("NextPage", &MultipageWindow::NextPage);
    t.Operation("PrevPage", &MultipageWindow::PrevPage);
    t.Operation("ShowPages", &MultipageWindow::ShowPages);
}

void MultipageWindow::OnCreate() { hasButtons = prevButton && nextButton; }

void MultipageWindow::ShowPage(int i, bool on) {
    if (i >= 0 && i < PagesLength() && pages[i]) pages[i]->SetActive(on);
}

void MultipageWindow::SetPageIndex(int i) { pageIndex = std::clamp(i, 0, std::max(0, PagesLength() - 1)); }

void MultipageWindow::OnEnable() {
    ShowPages(true);
    SetButtonsIntarective();
}

void MultipageWindow::OnFirstRun() {
    pageToStart = std::clamp(pageToStart, 0, std::max(0, PagesLength() - 1));
    for (int i = 0; i < PagesLength(); ++i) ShowPage(i, i == pageToStart);
    if (hasButtons) {
        // A scene that wired the buttons itself keeps its own listeners.
        if (prevButton->onClick.Empty() && prevButton->clicked.ListenerCount() == 0)
            prevButton->clicked.Add(this, std::function<void()>([this] { JumpToPage(pageIndex - 1); }));
        if (nextButton->onClick.Empty() && nextButton->clicked.ListenerCount() == 0)
            nextButton->clicked.Add(this, std::function<void()>([this] { JumpToPage(pageIndex + 1); }));
    }
    JumpToPage(pageToStart);
}

void MultipageWindow::JumpToPage(int _goto) {
    if (_goto < 0 || _goto == pageIndex || _goto >= PagesLength()) return;
    ShowPage(pageIndex, false);
    ShowPage(_goto, true);
    pageIndex = _goto;
    SetButtonsIntarective();
    OnChangePage.Raise(pageIndex);
}

void MultipageWindow::SetButtonsIntarective() {
    if (!hasButtons || !prevButton || !nextButton) return;
    prevButton->SetInteractable(pageIndex != 0);
    nextButton->SetInteractable(pageIndex != PagesLength() - 1);
}

void MultipageWindow::ShowPages(bool show) {
    if (show == isPagesVisible) return;
    isPagesVisible = show;
    if (show) {
        ShowPage(pageIndex, true);
        SetButtonsIntarective();
    } else {
        if (hasButtons && prevButton && nextButton) {
            prevButton->SetInteractable(false);
            nextButton->SetInteractable(false);
        }
        for (auto& p : pages)
            if (p && p->ActiveSelf()) p->SetActive(false);
    }
    OnShowPages.Raise(show);
}

void MultipageWindow::OnDisable() {
    if (backToStartOnDisable) JumpToPage(pageToStart);
    if (hasButtons) {
        if (prevButton && prevButton->object().ActiveSelf()) prevButton->SetInteractable(false);
        if (nextButton && nextButton->object().ActiveSelf()) nextButton->SetInteractable(false);
    }
}

void PageBullets::Describe(engine::Type<PageBullets>& t) {
    t.Field("window", &PageBullets::window);
    t.Field("bullets", &PageBullets::bullets);
    t.Field("bulletOn", &PageBullets::bulletOn);
    t.Field("bulletOff", &PageBullets::bulletOff);
}

void PageBullets::OnFirstRun() {
    if (bullets.empty())
        engine::Error("Page Bullets not initialized on {}", object().Name());
    else if (window)
        ChangeImage(window->pageToStart, true);
    if (window) {
        changeId_ = window->OnChangePage.Add(this, &PageBullets::ChangeActiveBullet);
        showId_ = window->OnShowPages.Add(this, &PageBullets::ShowBullets);
    }
}

void PageBullets::OnDestroy() {
    if (!window) return;
    window->OnChangePage.Remove(changeId_);
    window->OnShowPages.Remove(showId_);
}

void PageBullets::ChangeImage(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(bullets.size()) || !bullets[index]) return;
    auto& b = *bullets[index];
    b.SetSprite(on ? bulletOn : bulletOff);
    const float s = on ? BulletSize::on : BulletSize::off;
    b.transform().SetLocalScale({s, s, 1});
}

void PageBullets::ChangeActiveBullet(int pageIndex) {
    for (int i = 0; i < static_cast<int>(bullets.size()); ++i) ChangeImage(i, i == pageIndex);
}

void PageBullets::ShowBullets(bool show) { object().SetActive(show); }
