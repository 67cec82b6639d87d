#pragma once
// The king on the loading screen: one of his speech bubbles, drawn at random, is shown.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class KingLoadingSpeakLoading : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> speaks;
    /// The draw, in [0, number of bubbles]; its integer part is the bubble shown.
    float chooseSpeak = 0;

    static void Describe(engine::Type<KingLoadingSpeakLoading>& t);
    void OnFirstRun() override;
};
