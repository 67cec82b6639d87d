#include "ui/alpha_ping_pong.h"

#include <cmath>

void AlphaPingPong::OnFirstRun() {
    if (!component) {
        SetEnabled(false);
        return;
    }
    c = component->color;
    c.a = 0;
}

void AlphaPingPong::OnPhysicsStep(float step) {
    if (!component) return;
    const float a = 1 - std::fabs(std::fmod(timer * speed, 2.0f) - 1);
    timer += step;
    engine::Color col = c;
    col.a = a;
    component->color = col;
}

void AlphaPingPong::OnDisable() {
    timer = 0;
    if (component) component->color = c;
}
