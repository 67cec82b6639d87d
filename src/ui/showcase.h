#pragma once
// The interface kit's showcase scene: buttons that open every kind of dialog and banner, for looking
// at them on any screen shape.
#include <string>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class UiShowcase : public engine::Component {
public:
    static void Describe(engine::Type<UiShowcase>& t);

    void Notice();
    void Question();
    void ThreeWay();
    void WithIcon();
    void SkipLevel(int option);
    void Banner(std::string text);
    void AddCoins(int amount);
    void SpendCoins(int amount);
    void AddCheckpoints(int amount);
    void AddEveryPowerUp();
};
