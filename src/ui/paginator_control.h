#pragma once
// The world map's animated tab bar: camera choice, character choice, store and the three worlds. It
// mirrors the hub's screen and world, sets them when a tab is tapped, and slides in and out when the
// static IsVisible changes. All of its timing runs in game time.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

class PaginatorControl : public engine::Component {
public:
    static bool IsVisible() { return isVisible; }
    /// A value different from the present one marks it to be acted on.
    static void SetIsVisible(bool v) {
        if (v != isVisible) isVisibleDirty = true;
        isVisible = v;
    }

    /// Plays the entrance again.
    void PaginatorIntro();
    /// Slides the bar in or out at once, leaving IsVisible as it is.
    void PaginatorShow(bool on);
    void ButtonsInteractive(bool on);
    /// Sets the hub's screen (a Telas value).
    void ChangeTela(int32_t tela);
    /// Sets the hub's world.
    void ChangeIndex(int32_t index);

    static void Describe(engine::Type<PaginatorControl>& t);

private:
    static inline bool isVisible = true;
    static inline bool isVisibleDirty = false;
};
