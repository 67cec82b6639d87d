/*
 * Turns held fingers into stop and jump requests for PlayerScript. A press is filed in touches,
 * GetButton sorts it into a half, and OnFrame repeats the request while the finger stays down.
 * Jumping is passed as a flag that PlayerScript reads in its physics step; stopping goes through
 * PlayerScript::Stop, which sets isStoping itself, and only when he is grounded.
 */
#include "level/knight/player_input.h"

#include "core/settings.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"
#include "platform/ad_network.h"

namespace Torvane::Inputs {

void PlayerInput::Describe(engine::Type<PlayerInput>& t) {
    t.Operation("StopButtonDown", &PlayerInput::StopButtonDown)
        .Operation("StopButton", &PlayerInput::StopButton)
        .Operation("StopButtonUp", &PlayerInput::StopButtonUp)
        .Operation("JumpButtonDown", &PlayerInput::JumpButtonDown)
        .Operation("JumpButton", &PlayerInput::JumpButton)
        .Operation("JumpButtonUp", &PlayerInput::JumpButtonUp)
        .Operation("SetIsJumping", &PlayerInput::SetIsJumping)
        .Operation("SetIsStoping", &PlayerInput::SetIsStoping);
}

void PlayerInput::OnFirstRun() {
    screenHalf = static_cast<float>(engine::render::Screen::Width() / 2);
    if (IngameManager* hub = IngameManager::Instance()) player = hub->Player;
    object().SetActive(false);
}

// The factor -1 turns the comparison round. With screenHalf 540, x 200 gives Stop; inverted, -200
// < -540 fails and gives Jump. The exact middle and an unknown id give Jump either way.
Buttons PlayerInput::GetButton(int pointerId) const {
    const auto it = touches.find(pointerId);
    const float x = it == touches.end() ? screenHalf : it->second;
    const float f = Settings::InvertedControls() ? -1.0f : 1.0f;
    return x * f < screenHalf * f ? Buttons::Stop : Buttons::Jump;
}

void PlayerInput::OnPointerDown(const engine::widgets::PointerEvent& e) {
    // While an ad covers the screen the level takes no touch.
    if (platform::AdNetwork::Current().ScreenUp()) return;
    if (touches.count(e.pointerId)) return;
    touches[e.pointerId] = e.position.x;
    if (GetButton(e.pointerId) == Buttons::Stop)
        StopButtonDown();
    else
        isJumping = true;
}

// The id is erased last because GetButton looks up its x. If another finger still holds the same
// half, the next OnFrame renews the request.
void PlayerInput::OnPointerUp(const engine::widgets::PointerEvent& e) {
    if (!touches.count(e.pointerId)) return;
    if (GetButton(e.pointerId) == Buttons::Stop)
        StopButtonUp();
    else
        JumpButtonUp();
    touches.erase(e.pointerId);
}

void PlayerInput::StopButtonDown() {
    if (auto* p = player.Get()) p->Stop();
}

void PlayerInput::StopButton() { StopButtonDown(); }

void PlayerInput::StopButtonUp() {
    if (auto* p = player.Get(); p && !p->Grounded() && isStoping) p->Fart();
    isStoping = false;
}

void PlayerInput::JumpButtonDown() { isJumping = true; }

void PlayerInput::JumpButton() { isJumping = true; }

// Letting go ends the long push and opens the air jump, so the second jump takes a fresh press.
void PlayerInput::JumpButtonUp() {
    isJumping = false;
    if (auto* p = player.Get()) {
        p->CanLongJump = false;
        p->CanDoubleJump = true;
    }
}

void PlayerInput::OnFrame(float) {
    PlayerScript* p = player.Get();
    if (!p || !p->ControlEnabled) return;
    for (const auto& [id, x] : touches) {
        if (GetButton(id) == Buttons::Stop)
            p->Stop();
        else
            isJumping = true;
    }
}

// Fingers still down when the panel goes away must not leave a request standing, so both are
// released and the map is emptied.
void PlayerInput::OnDisable() {
    JumpButtonUp();
    StopButtonUp();
    touches.clear();
}

}  // namespace Torvane::Inputs
