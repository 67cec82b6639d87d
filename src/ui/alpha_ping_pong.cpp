/*
 * Finds a coloured component on the first run, writes its alpha on each physics step and, when
 * disabled, restarts the cycle and leaves the element at alpha 0.
 */
#include "ui/alpha_ping_pong.h"

#include <cmath>

#include "core/extension_methods.h"

void AlphaPingPong::OnFirstRun() {
    if (component) colored_ = ExtensionMethods::ColoredComponent(*component);
    if (!colored_) {
        SetEnabled(false);
        return;
    }
    c = ExtensionMethods::GetColor(*colored_);
    c.a = 0;
}

void AlphaPingPong::OnPhysicsStep(float step) {
    if (!colored_) return;
    // A triangle wave: at speed 0.5 a timer of 1 gives 0.5, 2 gives the peak of 1, and 4 gives 0
    // again.
    const float a = 1 - std::fabs(std::fmod(timer * speed, 2.0f) - 1);
    timer += step;
    engine::Color col = c;
    col.a = a;
    ExtensionMethods::SetColor(*colored_, col);
}

void AlphaPingPong::OnDisable() {
    timer = 0;
    if (colored_) ExtensionMethods::SetColor(*colored_, c);
}
