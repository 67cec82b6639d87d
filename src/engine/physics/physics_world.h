#pragma once
// Engine-private: the simulation behind the physics components. Only the physics folder's .cpp files
// include this; it brings in Bullet.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/ref.h"

namespace engine::physics_detail {

struct BodyState;

/// What a Bullet object stands for, kept in its user pointer.
enum class Kind { Collider = 1, Body = 2 };

struct ColliderState {
    Collider* owner = nullptr;
    uint32_t id = 0;
    /// The body it moves with, trigger or not (null when static).
    BodyState* body = nullptr;
    /// Index among the body's compound children, or -1 for a collider with an object of its own.
    int child = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    ColliderShape key;
    glm::vec3 center{0};
    glm::vec3 scale{1};
    btTransform local;  // pose relative to the body, for compound children
    uint64_t version = ~0ull;
    int layer = 0;
    bool trigger = false;
    bool moving = false;  // a static collider that has been moved: kept awake
};

struct BodySettings {
    float mass = 1, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;
    bool operator==(const BodySettings&) const = default;
};

struct LocalPose {
    glm::vec3 p{0};
    glm::quat q{1, 0, 0, 0};
};

struct BodyState {
    RigidBody* owner = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;
    std::vector<ColliderState*> children;  // solid colliders, in compound order
    BodySettings settings;
    bool inWorld = false;
    bool rebuild = true;
    uint64_t version = ~0ull;
    bool gameMoved = false;  // the transform changed while drawn poses were in place
    std::optional<glm::vec3> movePosition;
    std::optional<glm::quat> moveRotation;
    bool movedByStep = false;   // a kinematic body moved by MovePosition in the last step
    bool simulated = false;     // its last pose came from the simulation, so drawing may interpolate it
    bool teleported = false;    // placed far away by code: drawn there at once, not slid there
    glm::vec3 stepVelocity{0};  // velocity when the step began
    // Interpolation: the object's local pose after the last two steps, under the same parent.
    LocalPose prev, curr;
    const Object* prevParent = nullptr;
    const Object* currParent = nullptr;
    int steps = 0;
    bool drawn = false;
    LocalPose real;
    uint64_t drawnVersion = 0;
};

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct PairPoint {
    glm::vec3 point, normal;  // normal toward the pair's first collider
    float separation;
};

struct Contact {
    uint64_t key;
    Ref<Collider> a, b;  // a has the lower id
    bool trigger;
    bool reported = false;  // enter delivered, so an exit is owed
};

struct Event {
    EventKind kind;
    uint64_t key;
    Ref<Collider> a, b;
    Ref<RigidBody> bodyA, bodyB;
    std::vector<PairPoint> points;
    glm::vec3 velocityA{0}, velocityB{0};
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld* Current();

    void AddCollider(Collider& c);
    /// `report` false when the collider is being freed: its contacts end without a word.
    void RemoveCollider(Collider& c, bool report = true);
    void AddBody(RigidBody& b);
    void RemoveBody(RigidBody& b);

    void Step(float step);
    void Draw();
    void EndFrame();
    /// Pushes moved transforms and changed fields into the simulation.
    void Sync();

    // Bodies
    glm::vec3 Velocity(const BodyState& b) const;
    void SetVelocity(BodyState& b, glm::vec3 v);
    glm::vec3 AngularVelocity(const BodyState& b) const;
    void SetAngularVelocity(BodyState& b, glm::vec3 w);
    void AddForce(BodyState& b, glm::vec3 f, ForceMode mode);

    // Queries
    bool Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, uint32_t mask, bool triggers,
                 std::vector<RaycastHit>* all, RaycastHit* closest);
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 dir, float maxDistance, uint32_t mask, bool triggers,
                    RaycastHit& hit);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t mask, bool triggers);

    glm::vec3 gravity{0, -9.81f, 0};
    void SetGravity(glm::vec3 g);
    void RefilterAll();

    /// Whether the broadphase should pair these two objects at all.
    bool Pairs(const btCollisionObject* a, const btCollisionObject* b) const;
    ColliderState* Resolve(const btCollisionObject* o, int childIndex) const;

private:
    BodyState* FindBody(const Collider& c) const;
    void Attach(ColliderState& cs);
    void Detach(ColliderState& cs);
    void Reattach(ColliderState& cs);
    void BuildShape(ColliderState& cs, const ColliderShape& key);
    void RebuildBody(BodyState& b);
    void ApplySettings(BodyState& b);
    void PlaceOwnObject(ColliderState& cs);
    btTransform ChildLocal(const ColliderState& cs, const BodyState& b) const;
    void AddToWorld(btCollisionObject* o, bool isBody);
    void RemoveFromWorld(btCollisionObject* o, bool isBody);
    void WriteBack();
    void ScanContacts();
    void Deliver(const Event& e);
    void Dispatch();
    void EndContacts(ColliderState& cs, bool report = true);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderState>> colliders_;  // in registration order
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Event> events_;
    bool dispatching_ = false;
    bool stepping_ = false;
    uint32_t nextId_ = 0;
};

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::physics_detail
