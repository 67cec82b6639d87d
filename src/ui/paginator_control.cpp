#include "ui/paginator_control.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/time/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "menus/map/world_move.h"
#include "ui/menu_input.h"

namespace {

constexpr double kIntroDelay = 0.5;  ///< game seconds with the tabs hidden before the entrance
constexpr double kTick = 0.01;       ///< game seconds between steps of the resizes and the entrance
constexpr float kPopHeight = 20;     ///< units a tab rises in the entrance
constexpr float kPopSpeed = 3;       ///< the pop's lerp factor per second

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float ColorDistance(engine::Color a, engine::Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

}  // namespace

void PaginatorPage::Describe(engine::Type<PaginatorPage>& t) {
    t.Field("page", &PaginatorPage::page)
        .Field("text", &PaginatorPage::text)
        .Field("selected", &PaginatorPage::selected)
        .Field("deselected", &PaginatorPage::deselected)
        .Field("shadow", &PaginatorPage::shadow);
}

void PaginatorControl::Describe(engine::Type<PaginatorControl>& t) {
    t.Field("wm", &PaginatorControl::wm)
        .Field("selectIndicator", &PaginatorControl::selectIndicator)
        .Field("paginators", &PaginatorControl::paginators)
        .Field("widths", &PaginatorControl::widths)
        .Field("pos", &PaginatorControl::pos)
        .Field("bar", &PaginatorControl::bar)
        .Operation("PaginatorIntro", &PaginatorControl::PaginatorIntro)
        .Operation("PaginatorShow", &PaginatorControl::PaginatorShow)
        .Operation("ButtonsInteractive", &PaginatorControl::ButtonsInteractive)
        .Operation("ChangeTela", &PaginatorControl::ChangeTela)
        .Operation("ChangeIndex", &PaginatorControl::ChangeIndex);
}

WorldMove* PaginatorControl::Hub() const { return wm ? wm.Get() : nullptr; }

engine::widgets::RectTransform* PaginatorControl::Tab(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(paginators.size())) return nullptr;
    const auto& p = paginators[static_cast<size_t>(index)].page;
    return p ? p->Get<engine::widgets::RectTransform>() : nullptr;
}

engine::widgets::RectTransform* PaginatorControl::Root() const {
    if (bar) return bar.Get();
    if (!paginators.empty() && paginators[0].page) {
        engine::Object* o = paginators[0].page.Get();
        for (int i = 0; i < 4 && o && o->Parent(); ++i) o = o->Parent();
        if (o) return o->Get<engine::widgets::RectTransform>();
    }
    return object().Get<engine::widgets::RectTransform>();
}

void PaginatorControl::SetLayouts(bool on) {
    if (paginators.empty() || !paginators[0].page) return;
    engine::Object* container = paginators[0].page->Parent();
    if (!container) return;
    if (auto* g = container->Get<engine::widgets::HorizontalLayout>()) g->SetEnabled(on);
    if (container->Parent() && container->Parent()->Parent())
        if (auto* g = container->Parent()->Parent()->Get<engine::widgets::HorizontalLayout>()) g->SetEnabled(on);
}

void PaginatorControl::OnFirstRun() {
    if (!wm) wm = object().Get<WorldMove>();
    if (!wm) wm = WorldMove::Existing();
    if (auto* root = Root()) root->anchoredPosition.y = GroupPosition::hide;
    intro_ = StartRoutine(Intro());
}

void PaginatorControl::PaginatorIntro() {
    StopRoutine(intro_);
    canStart = false;
    introOverruled_ = false;
    intro_ = StartRoutine(Intro());
}

engine::Routine PaginatorControl::Intro() {
    for (auto& p : paginators)
        if (p.page)
            if (auto* img = p.page->Get<engine::widgets::Image>()) img->SetEnabled(false);
    co_await engine::GameSeconds(kIntroDelay);
    doNextIndex = 0;
    SetLayouts(false);
    // The tabs stand where the content says, or else where the layout put them, while they pop.
    for (int32_t i = 0; i < static_cast<int32_t>(paginators.size()); ++i) {
        auto* rt = Tab(i);
        if (!rt) continue;
        if (i < static_cast<int32_t>(widths.size())) rt->sizeDelta = {widths[static_cast<size_t>(i)], 50};
        if (i < static_cast<int32_t>(pos.size())) rt->anchoredPosition = {pos[static_cast<size_t>(i)], -25};
    }
    // A slide asked for during the entrance wins over the entrance's own: the bar stays where it was sent.
    if (!introOverruled_) {
        StopRoutine(slide_);
        showRoutine = true;
        slide_ = StartRoutine(ShowHide(false));
        co_await slide_;
    }
    for (auto& p : paginators)
        if (p.page)
            if (auto* img = p.page->Get<engine::widgets::Image>()) img->SetEnabled(true);
    if (!introOverruled_) {
        showRoutine = true;
        slide_ = StartRoutine(ShowHide(true));
    }
    pops_.clear();
    canDoNextIntro = true;
    while (doNextIndex < static_cast<int32_t>(paginators.size())) {
        if (canDoNextIntro) {
            canDoNextIntro = false;
            pops_.push_back(StartRoutine(Pop(doNextIndex)));
            ++doNextIndex;
        }
        if (doNextIndex < static_cast<int32_t>(paginators.size())) co_await engine::GameSeconds(kTick);
    }
    for (auto& h : pops_) co_await h;
    pops_.clear();
    canStart = true;
    SetLayouts(true);
    if (selectIndicator) {
        StopRoutine(moveIndicator);
        moveIndicator = StartRoutine(MoveIndicator(kFirstWorldTab));
    }
}

engine::Routine PaginatorControl::Pop(int32_t index) {
    auto* rt = Tab(index);
    if (!rt) {
        canDoNextIntro = true;
        co_return;
    }
    engine::Ref<engine::widgets::RectTransform> tab = rt;
    float start = tab->anchoredPosition.y, raised = start + kPopHeight, t = 0;
    while (tab && tab->anchoredPosition.y < raised) {
        t += engine::Time::DeltaTime();
        tab->anchoredPosition.y = Lerp(tab->anchoredPosition.y, raised, kPopSpeed * t);
        canDoNextIntro = true;
        co_await engine::NextFrame();
    }
    t = 0;
    while (tab && tab->anchoredPosition.y > start) {
        t += engine::Time::DeltaTime();
        tab->anchoredPosition.y = Lerp(tab->anchoredPosition.y, start, kPopSpeed * t);
        co_await engine::NextFrame();
    }
}

void PaginatorControl::PaginatorShow(bool on) {
    if (intro_) introOverruled_ = true;
    // A visibility change still waiting to be acted on came before this request, which outweighs it.
    isVisibleDirty = false;
    StopRoutine(slide_);
    showRoutine = true;
    slide_ = StartRoutine(ShowHide(on));
}

engine::Routine PaginatorControl::ShowHide(bool show) {
    float target = show ? GroupPosition::show : GroupPosition::hide, t = 0;
    for (;;) {
        co_await engine::EndOfFrame();
        auto* root = Root();
        if (!root) break;
        t += engine::Time::DeltaTime();
        root->anchoredPosition.y = Lerp(root->anchoredPosition.y, target, t);
        if (root->anchoredPosition.y == target) break;
    }
    showRoutine = false;
}

void PaginatorControl::ButtonsInteractive(bool on) {
    for (auto& p : paginators)
        if (p.page)
            if (auto* b = p.page->Get<engine::widgets::Button>()) b->SetInteractable(on);
}

void PaginatorControl::ChangeTela(int32_t tela) {
    // A tap caught while the bar slides away under an opened world or a window is no choice.
    auto* hub = Hub();
    if (!hub || hub->isLookingLevels || MenuInput::StopAllInteraction()) return;
    hub->currentScreen = static_cast<Telas>(std::clamp(tela, 0, 3));
}

void PaginatorControl::ChangeIndex(int32_t index) {
    auto* hub = Hub();
    if (!hub || hub->isLookingLevels || MenuInput::StopAllInteraction()) return;
    hub->worldIndex = std::clamp(index, 0, 2);
}

void PaginatorControl::OnFrame(float) {
    if (!canStart) return;
    if (isVisibleDirty && !showRoutine) {
        showRoutine = true;
        slide_ = StartRoutine(ShowHide(isVisible));
        isVisibleDirty = false;
    }
    auto* hub = Hub();
    if (!hub) return;
    int32_t screen = static_cast<int32_t>(hub->currentScreen);
    if (screen != oldValues[0] || hub->worldIndex != oldValues[1]) {
        oldValues[0] = screen;
        oldValues[1] = hub->worldIndex;
        SwitchPage(hub->currentScreen);
    }
}

void PaginatorControl::SwitchPage(Telas tela) {
    for (auto& p : paginators) {
        p.active = false;
        if (p.text) p.text->SetEnabled(false);
        if (p.shadow) p.shadow->SetActive(true);
        StopRoutine(p.switchPage);
        if (p.WhenStop) p.WhenStop();
        p.WhenStop = nullptr;
    }
    StopRoutine(moveIndicator);
    int32_t chosen = 0;
    switch (tela) {
        case Telas::CameraSelection:
            chosen = 0;
            break;
        case Telas::CharacterSelection:
            chosen = 1;
            break;
        case Telas::Loja:
            chosen = 2;
            break;
        case Telas::World:
            chosen = kFirstWorldTab + std::clamp(Hub() ? Hub()->worldIndex : 0, 0, 2);
            break;
    }
    if (chosen < static_cast<int32_t>(paginators.size())) paginators[static_cast<size_t>(chosen)].active = true;
    for (int32_t i = 0; i < static_cast<int32_t>(paginators.size()); ++i) {
        auto& p = paginators[static_cast<size_t>(i)];
        bool sel = p.active;
        float w = sel ? FlexWidth::expand : FlexWidth::normal;
        float h = sel ? PaginatorHeigth::expand : PaginatorHeigth::normal;
        engine::Color c = sel ? Colors::expand : Colors::normal;
        engine::Ref<engine::Object> page = p.page;
        p.WhenStop = [page, w, h, c] {
            if (!page) return;
            if (auto* le = page->Get<engine::widgets::LayoutElement>()) {
                le->flexibleWidth = w;
                le->preferredHeight = h;
            }
            if (auto* img = page->Get<engine::widgets::Image>()) img->color = c;
        };
        p.switchPage = StartRoutine(AlterPage(i, w, h, c));
    }
}

engine::Routine PaginatorControl::AlterPage(int32_t index, float width, float height, engine::Color tint) {
    auto& p = paginators[static_cast<size_t>(index)];
    if (!p.page) co_return;
    engine::Ref<engine::Object> page = p.page;
    auto* img = page->Get<engine::widgets::Image>();
    if (p.active) {
        if (selectIndicator) moveIndicator = StartRoutine(MoveIndicator(index));
        if (img && p.selected) img->SetSprite(p.selected);
        if (p.text) p.text->SetEnabled(true);
        if (p.shadow) p.shadow->SetActive(false);
    } else if (img && p.deselected) {
        img->SetSprite(p.deselected);
    }
    auto* le = page->Get<engine::widgets::LayoutElement>();
    const double began = engine::Time::GameTime();
    for (;;) {
        co_await engine::GameSeconds(kTick);
        if (!page) co_return;
        float t = static_cast<float>(engine::Time::GameTime() - began);
        bool reached = false;
        if (le) {
            le->flexibleWidth = Lerp(le->flexibleWidth, width, t);
            le->preferredHeight = Lerp(le->preferredHeight, height, t);
            reached = le->flexibleWidth == width || le->preferredHeight == height;
        }
        if (img) {
            if (ColorDistance(img->color, tint) >= 1e-5f) img->color = engine::Color::Lerp(img->color, tint, 0.4f * t);
            reached = reached || ColorDistance(img->color, tint) < 1e-5f;
        }
        if (reached || (!le && !img)) break;
    }
    co_await engine::GameSeconds(kTick);
    auto& again = paginators[static_cast<size_t>(index)];
    if (again.WhenStop) again.WhenStop();
}

engine::Routine PaginatorControl::MoveIndicator(int32_t index) {
    auto* first = Tab(index);
    if (!first || !selectIndicator) co_return;
    engine::Ref<engine::widgets::RectTransform> tab = first;
    glm::vec2 began = tab->anchoredPosition;
    double start = engine::Time::GameTime();
    for (;;) {
        co_await engine::GameSeconds(kTick);
        if (!tab || !selectIndicator) co_return;
        if (tab->anchoredPosition != began) {
            // The tabs are still resizing: slide afresh toward where the tab is now.
            began = tab->anchoredPosition;
            start = engine::Time::GameTime();
        }
        float t = static_cast<float>(engine::Time::GameTime() - start);
        auto& ind = *selectIndicator;
        ind.anchoredPosition.x = Lerp(ind.anchoredPosition.x, tab->anchoredPosition.x, t);
        if (ind.anchoredPosition.x == tab->anchoredPosition.x) co_return;
    }
}
