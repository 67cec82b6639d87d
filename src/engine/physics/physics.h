#pragma once
// Questions to the physics world, and its settings: gravity and which layers collide.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class Object;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    /// Along the ray from its origin; for a sphere cast, how far the sphere travelled.
    float distance = 0;
    /// Valid until the end of the frame; keep a Ref to hold on longer.
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    Object* object() const;
};

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr int kLayers = 32;

    /// The nearest collider on a layer of `layerMask` (bit n for layer n) along the ray. `direction` need
    /// not be unit length.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                        bool includeTriggers = false);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                              uint32_t layerMask = kAllLayers, bool includeTriggers = false);
    /// Sweeps a sphere; colliders that it overlaps where it starts are not reported.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, bool includeTriggers = false);
    /// Colliders overlapping the sphere, in a fixed order.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                                bool includeTriggers = false);

    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 g);
    /// Whether colliders on these two layers touch; all pairs do unless told otherwise.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);
};

}  // namespace engine
