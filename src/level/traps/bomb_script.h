#pragma once
// A bomb: whenever it is hidden in play, an explosion appears where it was and is removed `delay`
// seconds later. Hidden because its scene unloads, its object is destroyed or the game quits, it
// explodes nothing.
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/type.h"

class BombScript : public engine::Component {
public:
    engine::Template explosion;
    float delay = 1;  ///< game seconds before the explosion is removed

    static void Describe(engine::Type<BombScript>& t);

protected:
    void OnDisable() override;
};
