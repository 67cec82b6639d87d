/*
 * Spawns a row of children once, at creation, rounding the count to the nearest whole number and
 * spreading the difference over them as an x scale.
 */
#include "level/traps/tile_along.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"

void TileAlong::Describe(engine::Type<TileAlong>& t) {
    t.Field("piece", &TileAlong::piece);
    t.Field("length", &TileAlong::length);
    t.Field("step", &TileAlong::step);
}

int TileAlong::Count(float length, float step) {
    if (step <= 0 || length <= 0) return 0;
    // Length 10 with step 3 rounds 3.33 to 3; length 1 with step 3 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(length / step)));
}

void TileAlong::OnCreate() {
    const int n = Count(length, step);
    if (n == 0 || !piece) return;
    // For length 10 and step 3 this is 10 / 9, so the copies start at 0, 3.33 and 6.67.
    const float stretch = length / (static_cast<float>(n) * step);
    for (int i = 0; i < n; ++i) {
        engine::Object* o = engine::SceneLoader::Spawn(piece, &object());
        if (!o) return;
        o->transform().SetLocalPosition({static_cast<float>(i) * step * stretch, 0, 0});
        o->transform().SetLocalScale({stretch, 1, 1});
    }
}
