/*
 * Answers ray, sphere-sweep and overlap questions through Bullet's query callbacks, and holds the
 * gravity setting. The static Physics calls forward to the current world and report a miss or an
 * empty list when there is none. A query with usable arguments first syncs the world with the
 * game's transforms. Filtering then happens twice: needsCollision drops whole objects cheaply, and
 * addSingleResult resolves the exact collider and tests it again, because one body can bundle
 * colliders of different layers.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {
namespace physics_detail {
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);

namespace {

// The range check comes first because shifting a 32-bit value by a negative count or by 32 and
// more is undefined. Mask 5 takes layers 0 and 2.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

// Resolve gives null for a part it cannot identify; refusing it here spares the callbacks a check
// of their own.
bool Accept(const ColliderState* cs, uint32_t mask, bool triggers) {
    return cs && (triggers || !cs->trigger) && InMask(mask, cs->layer);
}

/// Whether an object can hold any collider the query wants; colliders of a body are checked one by one.
bool Coarse(const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == static_cast<int>(Kind::Collider)) {
        const auto* cs = static_cast<const ColliderState*>(o->getUserPointer());
        return (triggers || !cs->trigger) && InMask(mask, cs->layer);
    }
    if (o->getUserIndex() == static_cast<int>(Kind::Body)) {
        // Testing a shape costs far more than this: a probe that starts inside its own knight would
        // otherwise be measured against him at every step.
        for (const ColliderState* cs : static_cast<const BodyState*>(o->getUserPointer())->children)
            if (Accept(cs, mask, triggers)) return true;
    }
    return false;
}

void Fill(RaycastHit& hit, const ColliderState& cs, glm::vec3 point, glm::vec3 normal, float distance) {
    hit.point = point;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    hit.distance = distance;
    hit.collider = cs.owner;
    hit.rigidbody = cs.body ? cs.body->owner : nullptr;
}

struct RayQuery : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world;
    uint32_t mask;
    bool triggers, all;
    glm::vec3 origin, dir;
    float length;
    std::vector<RaycastHit> hits;
    RaycastHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Coarse(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's index in m_triangleIndex; -1 stands for no
        // child given.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderState* cs = world->Resolve(r.m_collisionObject, child);
        // The closest fraction is left alone, so a refused collider hides nothing behind it.
        if (!Accept(cs, mask, triggers)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 to 1 over the whole ray: 0.25 of a ray of 40 units is a
        // distance of 10.
        const float distance = r.m_hitFraction * length;
        RaycastHit hit;
        Fill(hit, *cs, origin + dir * distance, ToGlm(n), distance);
        m_collisionObject = r.m_collisionObject;
        if (all) {
            // m_closestHitFraction is not lowered in this mode, so the ray goes on to the
            // colliders behind this one.
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        if (!found || r.m_hitFraction < m_closestHitFraction) {
            best = hit;
            found = true;
            // Shortens the ray for the rest of the test, so that objects farther away can be
            // skipped.
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world;
    uint32_t mask;
    bool triggers;
    float length;
    RaycastHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Coarse(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderState* cs = world->Resolve(r.m_hitCollisionObject, child);
        if (!Accept(cs, mask, triggers)) return m_closestHitFraction;
        // Touching where it starts does not count: the sweep must travel to reach it.
        if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        // The first accepted hit is taken as it comes, a later one only when it is strictly
        // nearer.
        if (found && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet gives this point in world space for a convex sweep, despite the field's name, so
        // it is not transformed.
        Fill(best, *cs, ToGlm(r.m_hitPointLocal), ToGlm(n), r.m_hitFraction * length);
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* world;
    const btCollisionObject* probe;
    uint32_t mask;
    bool triggers;
    std::vector<const ColliderState*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Coarse(proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also makes contact points for near misses; a positive distance is a gap and not
        // an overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can come in as either side, so the collider and its child index are taken from
        // the opposite one.
        const bool first = w0->getCollisionObject() == probe;
        const ColliderState* cs =
            world->Resolve(first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? index1 : index0);
        // The same collider is pushed once for each touching point; OverlapSphere removes the
        // repeats.
        if (Accept(cs, mask, triggers)) found.push_back(cs);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, uint32_t mask, bool triggers,
                           std::vector<RaycastHit>* all, RaycastHit* closest) {
    // A direction near zero cannot be normalized. The test is written as !(maxDistance > 0) so
    // that NaN is refused along with zero and negative distances.
    if (glm::length(dir) < 1e-9f || !(maxDistance > 0)) return false;
    // Moves made by game code since the last step have to reach the simulation before it is asked.
    Sync();
    dir = glm::normalize(dir);
    // An endless ray still needs an end.
    const float length = std::min(maxDistance, 1e6f);
    RayQuery q;
    q.world = this;
    q.mask = mask;
    q.triggers = triggers;
    q.all = all != nullptr;
    q.origin = origin;
    q.dir = dir;
    q.length = length;
    world_->rayTest(ToBt(origin), ToBt(origin + dir * length), q);
    if (all) {
        // Hits come in the order Bullet visits the objects, not by distance; hits at equal
        // distance keep that order.
        std::stable_sort(q.hits.begin(), q.hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        *all = std::move(q.hits);
        return !all->empty();
    }
    // On a miss the caller's hit is left untouched.
    if (q.found && closest) *closest = q.best;
    return q.found;
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 dir, float maxDistance, uint32_t mask,
                              bool triggers, RaycastHit& hit) {
    if (glm::length(dir) < 1e-9f || !(maxDistance > 0) || !(radius > 0)) return false;
    Sync();
    dir = glm::normalize(dir);
    const float length = std::min(maxDistance, 1e6f);
    btSphereShape sphere(radius);
    SweepQuery q;
    q.world = this;
    q.mask = mask;
    q.triggers = triggers;
    q.length = length;
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    world_->convexSweepTest(&sphere, from, to, q, 0);
    if (q.found) hit = q.best;
    return q.found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, uint32_t mask, bool triggers) {
    std::vector<Collider*> out;
    if (!(radius > 0)) return out;
    Sync();
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it needs no removal and other queries cannot find
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapQuery q;
    q.world = this;
    q.probe = &probe;
    q.mask = mask;
    q.triggers = triggers;
    world_->contactTest(&probe, q);
    // Sorting by id puts repeats side by side for unique, and makes the result independent of the
    // order of Bullet's search: ids 7, 3, 7 become 3, 7.
    std::sort(q.found.begin(), q.found.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->id < b->id; });
    q.found.erase(std::unique(q.found.begin(), q.found.end()), q.found.end());
    for (const ColliderState* cs : q.found) out.push_back(cs->owner);
    return out;
}

}  // namespace physics_detail

using physics_detail::PhysicsWorld;

Object* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      bool includeTriggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, nullptr, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool includeTriggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, &hits, nullptr);
    return hits;
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                         RaycastHit& hit, bool includeTriggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->SphereCast(origin, radius, direction, maxDistance, layerMask, includeTriggers, hit);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                              bool includeTriggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapSphere(center, radius, layerMask, includeTriggers) : std::vector<Collider*>{};
}

namespace {
// Kept outside the world, so gravity set before a physics system exists is picked up by that
// system's constructor.
glm::vec3 g_gravity{0, -9.81f, 0};
}

glm::vec3 Physics::Gravity() { return g_gravity; }

void Physics::SetGravity(glm::vec3 g) {
    g_gravity = g;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

// The layer matrix is global too, so both layer calls work without a running world.
bool Physics::LayersCollide(int a, int b) { return physics_detail::LayersCollide(a, b); }

void Physics::SetLayersCollide(int a, int b, bool collide) { physics_detail::SetLayersCollide(a, b, collide); }

}  // namespace engine
