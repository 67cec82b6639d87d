#pragma once
// Lays copies of a piece side by side along x to fill a length, so that a long spike bed or pit floor
// repeats its drawing instead of stretching it. Each copy is stretched a little so that a whole
// number of them fills the length exactly.
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/type.h"

class TileAlong : public engine::Component {
public:
    engine::Template piece;
    float length = 1;  ///< units to fill, from this object's origin along +x
    float step = 1;    ///< the piece's own length

    static void Describe(engine::Type<TileAlong>& t);
    /// How many copies fill `length`, and the stretch of each.
    static int Count(float length, float step);

protected:
    void OnCreate() override;
};
