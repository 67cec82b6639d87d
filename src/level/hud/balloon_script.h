#pragma once
// The knight's speech balloon: a random line of a kind, rate limited so that callers may ask every
// frame. Silent while dialogs are off and in the tutorial.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

enum class SentenceType { None = 0, Combo = 1, Death = 2, Generic = 3, Run = 4, Win = 5 };

class BalloonScript : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> BalloonMessage;
    engine::Ref<engine::widgets::Image> Background;

    void SaySentence(SentenceType type);

    static void Describe(engine::Type<BalloonScript>& t);
};
