#pragma once
// The world map's animated tab bar: camera choice, character choice, store and the three worlds. It
// mirrors the hub's screen and world, sets them when a tab is tapped, and slides in and out when the
// static IsVisible changes. All of its timing runs in game time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"

class WorldMove;
enum class Telas : int;

/// One tab.
class PaginatorPage {
public:
    /// The tab: an image, a layout element (flexible width, preferred height) and a button.
    engine::Ref<engine::Object> page;
    /// The selected tab (code).
    bool active = false;
    /// The caption, shown only while selected.
    engine::Ref<engine::widgets::Label> text;
    std::shared_ptr<engine::render::Sprite> selected, deselected;
    /// The drop shadow under the tab, shown while it is not selected.
    engine::Ref<engine::Object> shadow;
    /// The running resize.
    engine::RoutineHandle switchPage;
    /// Lands the running resize on its end values.
    std::function<void()> WhenStop;

    static void Describe(engine::Type<PaginatorPage>& t);
};

class PaginatorControl : public engine::Component {
public:
    struct FlexWidth {
        static constexpr float expand = 0.1f, normal = 0.01f;
    };
    struct PaginatorHeigth {
        static constexpr float expand = 50, normal = 40;
    };
    struct Colors {
        static inline const engine::Color expand{0.572549f, 0.4078432f, 0.03529412f, 1};
        static inline const engine::Color normal{1, 1, 1, 1};
    };
    struct GroupPosition {
        static constexpr float show = 0, hide = -80;
    };
    /// Tab order, fixed: camera, characters, store, then the worlds.
    static constexpr int kFirstWorldTab = 3;

    static bool IsVisible() { return isVisible; }
    /// A value different from the present one marks it to be acted on.
    static void SetIsVisible(bool v) {
        if (v != isVisible) isVisibleDirty = true;
        isVisible = v;
    }
    static bool IsVisibleDirty() { return isVisibleDirty; }

    engine::Ref<WorldMove> wm;
    engine::Ref<engine::widgets::RectTransform> selectIndicator;
    std::vector<PaginatorPage> paginators;
    /// Each tab's width and horizontal place for the entrance; when empty, the places the layout gave.
    std::vector<float> widths, pos;
    /// What slides in and out; by default the object four levels above tab 0.
    engine::Ref<engine::widgets::RectTransform> bar;
    int32_t oldValues[2] = {0, 0};
    bool canDoNextIntro = true;
    int32_t doNextIndex = 0;
    engine::RoutineHandle moveIndicator;
    bool canStart = false;
    bool showRoutine = false;

    /// Plays the entrance again.
    void PaginatorIntro();
    /// Slides the bar in or out at once, leaving IsVisible as it is.
    void PaginatorShow(bool on);
    void ButtonsInteractive(bool on);
    /// Sets the hub's screen (a Telas value).
    void ChangeTela(int32_t tela);
    /// Sets the hub's world.
    void ChangeIndex(int32_t index);
    /// Selects the tab of a screen (of the hub's world on the World screen).
    void SwitchPage(Telas tela);

    static void Describe(engine::Type<PaginatorControl>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;

private:
    engine::Routine Intro();
    engine::Routine Pop(int32_t index);
    engine::Routine ShowHide(bool show);
    engine::Routine AlterPage(int32_t index, float width, float height, engine::Color tint);
    engine::Routine MoveIndicator(int32_t index);
    engine::widgets::RectTransform* Root() const;
    engine::widgets::RectTransform* Tab(int32_t index) const;
    void SetLayouts(bool on);
    WorldMove* Hub() const;

    engine::RoutineHandle intro_, slide_;
    /// A slide was asked for while the entrance ran.
    bool introOverruled_ = false;
    std::vector<engine::RoutineHandle> pops_;

    static inline bool isVisible = true;
    static inline bool isVisibleDirty = false;
};
