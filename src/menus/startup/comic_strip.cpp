/*
 * Plays the panels in one routine started on the first run; unset panels are skipped and take no
 * time.
 */
#include "menus/startup/comic_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

void ComicStrip::Describe(engine::Type<ComicStrip>& t) {
    t.Field("panels", &ComicStrip::panels);
    t.Field("panelSeconds", &ComicStrip::panelSeconds);
    t.Field("popSeconds", &ComicStrip::popSeconds);
    t.Field("onFinished", &ComicStrip::onFinished);
}

void ComicStrip::OnFirstRun() {
    for (auto& p : panels)
        if (p) p->SetActive(false);
    StartRoutine(Play());
}

engine::Routine ComicStrip::Play() {
    for (auto& p : panels) {
        if (!p) continue;
        p->SetActive(true);
        engine::Transform& t = p->transform();
        // With popSeconds at 0 the body never runs, so the division below is never by zero.
        for (float s = 0; s < popSeconds; s += engine::Time::DeltaTime()) {
            // An overshoot past full size and back, like a stamp landing on the page.
            const float k = s / popSeconds;
            // Starts at 0.6, passes 1.05 at k = 0.5 and returns to 1 at k = 1.
            const float scale = 0.6f + 0.4f * k + 0.25f * std::sin(k * 3.14159265f);
            t.SetLocalScale(glm::vec3(scale));
            co_await engine::NextFrame{};
        }
        // The last popped frame has k below 1, so full size is set here.
        t.SetLocalScale(glm::vec3(1));
        co_await engine::GameSeconds(std::max(0.0f, panelSeconds - popSeconds));
    }
    onFinished.Invoke();
}
