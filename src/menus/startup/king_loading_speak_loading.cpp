#include "menus/startup/king_loading_speak_loading.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"

void KingLoadingSpeakLoading::Describe(engine::Type<KingLoadingSpeakLoading>& t) {
    t.Field("speaks", &KingLoadingSpeakLoading::speaks);
}

void KingLoadingSpeakLoading::OnFirstRun() {
    if (speaks.empty()) return;
    const int n = static_cast<int>(speaks.size());
    chooseSpeak = engine::Random::Range(0.0f, static_cast<float>(n));
    // The draw includes its upper end, which would name one bubble past the last.
    const int index = std::min(static_cast<int>(chooseSpeak), n - 1);
    if (speaks[index]) speaks[index]->SetActive(true);
}
