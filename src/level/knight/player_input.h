#pragma once
// The touch input of a run: a full-screen panel split at the middle column into a stop half and a jump
// half (stop on the left; swapped by the inverted-controls option). Holding a half holds its request;
// several fingers may be down at once.
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/pointer_events.h"

class PlayerScript;

namespace Torvane::Inputs {

enum class Buttons { Jump = 0, Stop = 1, Pause = 2 };

class PlayerInput : public engine::Component,
                    public engine::widgets::PointerDownHandler,
                    public engine::widgets::PointerUpHandler {
public:
    engine::Ref<PlayerScript> player;
    float screenHalf = 0;  ///< pixels, from integer division
    /// Held pointers by id, with the x in pixels where each went down.
    std::map<int, float> touches;

    bool IsStoping() const { return isStoping; }
    void SetIsStoping(bool v) { isStoping = v; }
    bool IsJumping() const { return isJumping; }
    void SetIsJumping(bool v) { isJumping = v; }

    Buttons GetButton(int pointerId) const;
    void StopButtonDown();
    void StopButton();
    void StopButtonUp();
    void JumpButtonDown();
    void JumpButton();
    void JumpButtonUp();

    static void Describe(engine::Type<PlayerInput>& t);

    void OnPointerDown(const engine::widgets::PointerEvent& e) override;
    void OnPointerUp(const engine::widgets::PointerEvent& e) override;

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnDisable() override;

private:
    bool isStoping = false;
    bool isJumping = false;
};

}  // namespace Torvane::Inputs
