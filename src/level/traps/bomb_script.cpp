#include "level/traps/bomb_script.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace {

/// Removes its object a number of game seconds after it first runs.
class TimedRemoval : public engine::Component {
public:
    explicit TimedRemoval(float seconds) : seconds_(seconds) {}

private:
    void OnFirstRun() override { StartRoutine(Remove()); }
    engine::Routine Remove() {
        co_await engine::GameSeconds(seconds_);
        object().Destroy();
    }
    float seconds_;
};

}  // namespace

void BombScript::Describe(engine::Type<BombScript>& t) {
    t.Field("explosion", &BombScript::explosion);
    t.Field("delay", &BombScript::delay);
}

void BombScript::OnDisable() {
    // Going away with its scene (an unload, the game's end) is no explosion.
    if (IsDestroying() || object().IsDestroying() || !explosion) return;
    engine::Scene* scene = object().GetScene();
    if (!scene || !scene->IsLoaded()) return;
    // The explosion's effect stands turned -90 radians about x, as the effect was drawn for.
    const glm::quat turn = glm::angleAxis(-90.0f, glm::vec3(1, 0, 0));
    engine::Object* boom = engine::SceneLoader::Spawn(explosion, transform().Position(), turn);
    if (boom) boom->Add<TimedRemoval>(delay);
}
