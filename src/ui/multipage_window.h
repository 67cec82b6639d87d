#pragma once
// A window that shows one of its pages at a time, with optional previous and next buttons, and a row
// of bullets that follows it.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

class MultipageWindow : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> pages;
    int pageToStart = 0;
    engine::Ref<engine::widgets::Button> prevButton, nextButton;
    bool backToStartOnDisable = true;

    engine::Event<int> OnChangePage;
    engine::Event<bool> OnShowPages;

    static void Describe(engine::Type<MultipageWindow>& t);

    /// Ignored when negative, the page on show, or past the last page.
    void JumpToPage(int _goto);
    void NextPage() { JumpToPage(pageIndex + 1); }
    void PrevPage() { JumpToPage(pageIndex - 1); }
    void ShowPages(bool show);
    void SetButtonsIntarective();

    int PageIndex() const { return pageIndex; }
    void SetPageIndex(int i);
    int PagesLength() const { return static_cast<int>(pages.size()); }
    const std::vector<engine::Ref<engine::Object>>& Pages() const { return pages; }
    bool IsPagesVisible() const { return isPagesVisible; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstRun() override;
    void OnDisable() override;

private:
    void ShowPage(int i, bool on);

    int pageIndex = 0;
    bool isPagesVisible = true;
    bool hasButtons = true;
};

class PageBullets : public engine::Component {
public:
    struct BulletSize {
        static constexpr float on = 1.0f, off = 0.75f;
    };

    engine::Ref<MultipageWindow> window;
    std::vector<engine::Ref<engine::widgets::Image>> bullets;
    std::shared_ptr<engine::render::Sprite> bulletOn, bulletOff;

    static void Describe(engine::Type<PageBullets>& t);

    void ChangeActiveBullet(int pageIndex);
    void ChangeImage(int index, bool on);
    void ShowBullets(bool show);

protected:
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    engine::Event<int>::Id changeId_ = 0;
    engine::Event<bool>::Id showId_ = 0;
};
