#pragma once
// The king: a portrait animated in for a few seconds when the knight stops, collects a combo or dies,
// his picture on the victory screen, and an advice portrait with a tip after a death. Each has its own
// rate limit, so callers may ask every frame.
#include "engine/scene/component.h"
#include "engine/scene/type.h"

enum class KingMood { Die = 0, Stop = 1, Combo = 2, Victory = 3 };

class KingControl : public engine::Component {
public:
    void ShowKing(KingMood mood);
    void HideKing();
    void ShowAdviceKing();
    void HideAdviceKing();

    static void Describe(engine::Type<KingControl>& t);
};
