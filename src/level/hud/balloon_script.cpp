/*
 * Shows one random sentence at a time and moves the balloon with its target. SaySentence filters
 * the request, picks the line and starts Show, which times both the display and the pause after
 * it. CanSay carries the rate limit between the two. OnAfterFrame does the placing, and works just
 * while the background is enabled.
 */
#include "level/hud/balloon_script.h"

#include <algorithm>

#include "core/asset_collection.h"
#include "core/settings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/rect_transform.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"

void BalloonScript::Describe(engine::Type<BalloonScript>& t) {
    t.Field("TextFiles", &BalloonScript::TextFiles);
    t.Field("BalloonMessage", &BalloonScript::BalloonMessage);
    t.Field("Background", &BalloonScript::Background);
    t.Field("Duration", &BalloonScript::Duration);
    t.Field("Frequency", &BalloonScript::Frequency);
    t.Field("follow", &BalloonScript::follow);
    t.Field("offset", &BalloonScript::offset);
    t.Field("margin", &BalloonScript::margin);
    // Bound to the overload by number, so a caller passes the value of the kind, such as 2 for
    // Death.
    t.Operation("SaySentence", &BalloonScript::SayIndex);
    t.Operation("Hide", &BalloonScript::Hide);
    // After the cameras have followed the knight.
    t.Order(100);
}

void BalloonScript::OnFirstRun() {
    if (!Background) Background = object().GetInChildren<engine::widgets::Image>(true);
    if (!BalloonMessage) BalloonMessage = object().GetInChildren<engine::widgets::Label>(true);
    Hide();
}

// Disabling the background also stops the placing in OnAfterFrame. A running Show is left alone,
// so CanSay still comes back at its usual time.
void BalloonScript::Hide() {
    if (Background) Background->SetEnabled(false);
    if (BalloonMessage) BalloonMessage->SetText("");
}

void BalloonScript::SaySentence(SentenceType type) {
    const IngameManager* hub = IngameManager::Instance();
    if (Settings::DialogsOff() || (hub && hub->isTutorial)) return;
    // Death and Win are not held back by the limit: they replace whatever is on display and start
    // the wait anew.
    if (!CanSay && (type == SentenceType::Combo || type == SentenceType::Generic || type == SentenceType::Run)) return;
    // Kinds count from 1 and the list from 0: Win, 5, reads entry 4, while None gives -1 and is
    // dropped.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(TextFiles.size()) || !TextFiles[static_cast<size_t>(index)]) return;
    CanSay = false;
    // An earlier Show left running would hide the new sentence too soon and lift the limit early.
    // With the defaults, a sentence at second 0 blocks the limited kinds until second 8; a Death
    // at second 5 moves that to 13.
    StopAllRoutines();
    if (BalloonMessage) BalloonMessage->SetText(TextFiles[static_cast<size_t>(index)]->GetRandomLine());
    StartRoutine(Show());
}

engine::Routine BalloonScript::Show() {
    if (Background) Background->SetEnabled(true);
    co_await engine::GameSeconds(Duration);
    Hide();
    co_await engine::GameSeconds(Frequency);
    CanSay = true;
}

void BalloonScript::OnAfterFrame(float) {
    if (!Background || !Background->Enabled()) return;
    engine::Object* target = follow.Get();
    if (!target) {
        const IngameManager* hub = IngameManager::Instance();
        if (hub && hub->Player) target = &hub->Player->object();
    }
    const engine::render::Camera* camera = engine::render::Camera::Main();
    auto* rect = object().Get<engine::widgets::RectTransform>();
    if (!target || !camera || !rect) return;
    const glm::vec3 p = camera->WorldToScreenPoint(target->transform().Position() + offset);
    // The point is not in front of the camera, so its x and y are of no use; the balloon keeps its
    // last place.
    if (p.z <= 0) return;
    // Kept whole on the screen: the pivot is at the tip of the tail, on the balloon's bottom edge.
    const float scale = rect->CanvasScale();
    const glm::vec2 size = rect->ScreenRect().Size();
    const glm::vec2 screen{static_cast<float>(engine::render::Screen::Width()),
                           static_cast<float>(engine::render::Screen::Height())};
    const glm::vec2 m = margin * scale;
    // The limits apply to the pivot, not the edges. On a screen 800 wide, with a balloon 200 wide,
    // pivot 0.5 and margin 12, the pivot may go from 112 to 688.
    const float left = m.x + size.x * rect->pivot.x, right = screen.x - m.x - size.x * (1 - rect->pivot.x);
    glm::vec2 pixel{p.x, p.y};
    // On a screen too narrow for the balloon, right falls below left. The max keeps the range
    // valid for std::clamp, and the left margin wins.
    pixel.x = std::clamp(pixel.x, left, std::max(left, right));
    pixel.y = std::clamp(pixel.y, m.y, std::max(m.y, screen.y - m.y - size.y));
    rect->SetScreenPosition(pixel);
}
