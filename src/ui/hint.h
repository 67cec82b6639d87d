#pragma once
// The hint marker of a power-up slot: it turns 1 degree about its forward axis every frame, whatever
// the game clock does, and stands straight again once disabled.
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Hint : public engine::Component {
public:
    static void Describe(engine::Type<Hint>&) {}

protected:
    void OnEnable() override;

private:
    engine::Routine Spin();
};
