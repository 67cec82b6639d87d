#pragma once
// The engine's test scene: a runner that sets off on his own, passes a gate (a trigger) and stops at a
// wall, telling the panel what happened.
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"

namespace app {

class DemoRunner : public engine::Component {
public:
    float speed = 3;  ///< units per second of game time
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::widgets::Label> status;
    int gatesPassed = 0;
    bool running = true;

    static void Describe(engine::Type<DemoRunner>& t);
    /// Back to where he started, running again.
    void Restart();

private:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void Say(const std::string& text);

    glm::vec3 start_{0};
};

}  // namespace app
