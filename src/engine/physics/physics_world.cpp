/*
 * Runs the Bullet simulation behind colliders and rigid bodies and tells components about
 * contacts. Solid colliders under a body become children of its compound shape; the others,
 * triggers included, get a collision object of their own. A step syncs the game's changes in,
 * simulates, writes poses back, compares the touching pairs with those of the step before and only
 * then runs callbacks. Transform versions tell the game's moves from the world's own writes.
 * Between steps, Draw puts blended poses on the transforms and EndFrame takes them off again.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace engine::physics_detail {
namespace {

// Set by the constructor, so the newest world is the one that colliders and queries find.
PhysicsWorld* g_current = nullptr;
// A body moved further than this by code in one go was placed, not moved: drawing does not slide it there.
constexpr float kTeleport = 1.0f;
// A collider keeps its id when it is disabled and enabled again, so pair keys and the order of
// events stay stable.
uint32_t g_nextColliderId = 0;
// Bit b of row a says whether layers a and b touch. SetLayersCollide keeps the matrix symmetric,
// so one lookup is enough.
uint32_t g_layerMatrix[Physics::kLayers] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
};

// A trigger touches only what it overlaps; a solid contact counts from this close, as the solver keeps
// resting bodies a hair apart.
constexpr float kTriggerSlop = 0.0f;
constexpr float kContactSlop = 0.01f;
constexpr float kStep = static_cast<float>(Time::kFixedStep);

// Bullet multiplies the two values unless told otherwise. The average of 0.6 and 0.2 is 0.4, where
// the product would be 0.12.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

/// Speed lost per second, as a factor for the step, turned into the simulation's per-second damping.
float DragToDamping(float drag) {
    // Bullet multiplies speed by (1 - damping) to the power of the step length, so the wanted
    // factor per step is raised to the inverse. At 1/60 s, drag 6 keeps 0.9 per step, which is a
    // damping of about 0.998.
    const float keep = std::max(0.0f, 1.0f - std::max(0.0f, drag) * kStep);
    // Drag of 60 or more keeps nothing at 1/60 s, which is full damping.
    if (keep <= 0) return 1;
    return 1.0f - std::pow(keep, 1.0f / kStep);
}

// The smaller id goes into the high half, so both orders of a pair give one key: ids 7 and 3 make
// (3 << 32) | 7.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// Bullet asks this when the bounds of two objects begin to overlap and then keeps the pair. A
// later change of layer or kind therefore needs the object taken out and added again.
struct Filter : btOverlapFilterCallback {
    PhysicsWorld* world;
    explicit Filter(PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world->Pairs(static_cast<const btCollisionObject*>(p0->m_clientObject),
                            static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

btTransform Pose(glm::vec3 p, glm::quat q) { return btTransform(ToBt(glm::normalize(q)), ToBt(p)); }

}  // namespace

// Layers without a row in the matrix touch everything.
bool LayersCollide(int a, int b) {
    if (a < 0 || a >= Physics::kLayers || b < 0 || b >= Physics::kLayers) return true;
    return (g_layerMatrix[a] >> b) & 1u;
}

void SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= Physics::kLayers || b < 0 || b >= Physics::kLayers) return;
    if (collide) {
        // Both rows change together: for layers 2 and 5, bit 5 of row 2 and bit 2 of row 5.
        g_layerMatrix[a] |= 1u << b;
        g_layerMatrix[b] |= 1u << a;
    } else {
        g_layerMatrix[a] &= ~(1u << b);
        g_layerMatrix[b] &= ~(1u << a);
    }
    // Pairs already found were judged by the old matrix. With no world running, the matrix simply
    // waits for the next one.
    if (g_current) g_current->RefilterAll();
}

PhysicsWorld::PhysicsWorld() {
    // Pools sized for a level's few hundred bodies, not the library's thousands.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity));
    // Penetration is undone by moving bodies apart, never by giving them speed: a capsule pushed into a
    // wall by its transform comes fully out in one step and keeps no sideways speed.
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_splitImpulse = true;
    info.m_erp2 = 1;
    // Bullet by default splits only deeper overlaps; 0 sends every overlap down that path.
    info.m_splitImpulsePenetrationThreshold = 0;
    // ...all but 2 mm of it: bodies then rest with a sure overlap, and a contact does not flicker off
    // in the steps where it would stand at exactly zero distance.
    info.m_linearSlop = 0.002f;
    // Static colliders sleep; only moving ones have their bounds refreshed.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<Filter>(this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // These two callbacks are global to Bullet and not tied to this world.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageBounce;
    g_current = this;
}

// Components can outlive the world. Clearing their state_ makes them unregistered, so that
// disabling or destroying them later does not reach into freed records.
PhysicsWorld::~PhysicsWorld() {
    // A newer world may have taken the place already.
    if (g_current == this) g_current = nullptr;
    for (auto& cs : colliders_) {
        cs->owner->state_ = nullptr;
        if (cs->object && cs->object->getBroadphaseHandle()) world_->removeCollisionObject(cs->object.get());
    }
    for (auto& b : bodies_) {
        b->owner->state_ = nullptr;
        if (b->inWorld) world_->removeRigidBody(b->rb.get());
    }
    // Freed only after the simulation has let go, since it holds raw pointers to the objects and
    // their shapes.
    colliders_.clear();
    bodies_.clear();
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

// ---- Registration ----

BodyState* PhysicsWorld::FindBody(const Collider& c) const {
    // The nearest body upward wins, starting at the collider's own object. A body without state_
    // is not in this world and is passed over, which AddBody and RemoveBody rely on.
    for (const Object* o = &c.object(); o; o = o->Parent())
        for (auto& comp : o->Components())
            if (auto* r = dynamic_cast<RigidBody*>(comp.get()); r && r->state_) return r->state_;
    return nullptr;
}

// Replaces a collider's shape along with whatever in the simulation points at it. During
// AddCollider there is neither an object nor a body yet, so the shape is only stored.
void PhysicsWorld::BuildShape(ColliderState& cs, const ColliderShape& key) {
    std::unique_ptr<btCollisionShape> shape;
    switch (key.kind) {
        case ColliderShape::Box: {
            // The floor keeps a zero size or scale from giving a shape without volume.
            const glm::vec3 h = glm::max(key.halfExtents, glm::vec3(0.001f));
            // Half extents of (1, 0.02, 1) get a margin of 0.01 in place of 0.04.
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // The margin lies inside the box; thin boxes need a thinner one.
            box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(key.radius, 0.001f));
            break;
        case ColliderShape::Capsule: {
            const float r = std::max(key.radius, 0.001f);
            // Bullet wants the length between the caps, while the key's height includes them:
            // height 2 with radius 0.5 leaves 1, and height 1 leaves 0.
            const float cylinder = std::max(0.0f, key.height - 2 * r);
            if (key.axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (key.axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
    }
    auto old = std::move(cs.shape);  // kept alive until the simulation lets go of it
    cs.shape = std::move(shape);
    cs.key = key;
    if (cs.object) {
        const bool in = cs.object->getBroadphaseHandle() != nullptr;
        // Out and in again drops the contacts cached against the old shape and gives the
        // broadphase new bounds.
        if (in) RemoveFromWorld(cs.object.get(), false);
        cs.object->setCollisionShape(cs.shape.get());
        if (in) AddToWorld(cs.object.get(), false);
    } else if (cs.body && cs.child >= 0) {
        // The compound points at the old child shape, so it has to be replaced before `old` is
        // freed at the end of this method.
        RebuildBody(*cs.body);
    }
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.state_) return;
    // Records live on the heap, so the pointers to them in colliders, bodies and Bullet objects
    // stay valid when colliders_ grows.
    auto owned = std::make_unique<ColliderState>();
    ColliderState& cs = *owned;
    cs.owner = &c;
    // Ids start at 1, which leaves 0 to mean that none was given yet.
    if (!c.id_) c.id_ = ++g_nextColliderId;
    cs.id = c.id_;
    c.state_ = &cs;
    // From here on this is a snapshot of the component; Sync compares it with the live fields to
    // find changes.
    cs.trigger = c.isTrigger;
    cs.layer = c.object().Layer();
    cs.center = c.center;
    cs.scale = c.transform().LossyScale();
    // Has to come before Attach, which gives the shape to a collision object or leaves it for the
    // body's compound.
    BuildShape(cs, c.Shape(cs.scale));
    cs.version = c.transform().Version();
    colliders_.push_back(std::move(owned));
    Attach(cs);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool report) {
    ColliderState* cs = c.state_;
    if (!cs) return;
    // Comes first, because an exit event is built from the states of both sides and this one is
    // about to go.
    EndContacts(*cs, report);
    Detach(*cs);
    c.state_ = nullptr;
    std::erase_if(colliders_, [&](const std::unique_ptr<ColliderState>& p) { return p.get() == cs; });
    // Inside a step or a running dispatch this returns at once, and the queued exits go out with
    // that pass.
    if (report) Dispatch();
}

// Gives the collider one of two forms. A solid one under a body becomes a compound child without
// an object; any other gets its own object.
void PhysicsWorld::Attach(ColliderState& cs) {
    cs.body = FindBody(*cs.owner);
    cs.child = -1;
    if (cs.body && !cs.trigger) {
        cs.body->children.push_back(&cs);
        // Only marked, so that several colliders attached in a row cost one rebuild. Until then
        // child stays -1.
        cs.body->rebuild = true;
        // Every caller has taken the object out of the world by now, so nothing in Bullet still
        // points at it.
        cs.object.reset();
        return;
    }
    if (!cs.object) cs.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *cs.object;
    o.setCollisionShape(cs.shape.get());
    o.setUserPointer(&cs);
    o.setUserIndex(static_cast<int>(Kind::Collider));
    // An object can be reused after its collider changed roles, so flags of the old role are
    // cleared first.
    int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A trigger that rides a body is moved by us at every step: kinematic, so it stays awake.
    flags |= cs.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (cs.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(cs.owner->friction);
    o.setRestitution(cs.owner->bounciness);
    // Placed before it is added, so that the broadphase starts with the right bounds.
    PlaceOwnObject(cs);
    AddToWorld(&o, false);
}

void PhysicsWorld::Detach(ColliderState& cs) {
    // The object is kept after leaving the world, because Attach can use it again.
    if (cs.object) {
        if (cs.object->getBroadphaseHandle()) RemoveFromWorld(cs.object.get(), false);
    } else if (cs.body) {
        std::erase(cs.body->children, &cs);
        // At once: the compound still points at this collider's shape.
        RebuildBody(*cs.body);
    }
    cs.body = nullptr;
    cs.child = -1;
}

void PhysicsWorld::Reattach(ColliderState& cs) {
    Detach(cs);
    Attach(cs);
}

void PhysicsWorld::AddBody(RigidBody& r) {
    if (r.state_) return;
    auto owned = std::make_unique<BodyState>();
    BodyState& b = *owned;
    b.owner = &r;
    // Set before the search for colliders below, as FindBody sees only bodies with a state.
    r.state_ = &b;
    b.settings = {r.mass, r.drag, r.angularDrag, r.useGravity, r.isKinematic, r.constraints};
    // Bullet needs a shape even for a body without colliders. Pairs keeps such a body from
    // touching anything.
    b.placeholder = std::make_unique<btSphereShape>(0.01f);
    // Bullet reads a mass of 0 as static, hence the floor.
    btRigidBody::btRigidBodyConstructionInfo ci(std::max(r.mass, 1e-4f), nullptr, b.placeholder.get());
    b.rb = std::make_unique<btRigidBody>(ci);
    b.rb->setUserPointer(&b);
    b.rb->setUserIndex(static_cast<int>(Kind::Body));
    b.rb->setSleepingThresholds(0.1f, 0.1f);
    // RemoveBody saved these speeds, so a body switched off and on again goes on moving.
    b.rb->setLinearVelocity(ToBt(r.velocity_));
    b.rb->setAngularVelocity(ToBt(r.angularVelocity_));
    bodies_.push_back(std::move(owned));
    // Colliders registered earlier as static, or under a body higher up, may now belong here.
    // Those with a nearer body of their own are left alone.
    for (Collider* c : r.object().GetAllInChildren<Collider>(true))
        if (c->state_ && FindBody(*c) != c->state_->body) Reattach(*c->state_);
    RebuildBody(b);
    const Transform& t = r.transform();
    // Equal ends leave Draw nothing to slide between at the start.
    b.prev = b.curr = {t.LocalPosition(), t.LocalRotation()};
    b.prevParent = b.currParent = r.object().Parent();
}

void PhysicsWorld::RemoveBody(RigidBody& r) {
    BodyState* b = r.state_;
    if (!b) return;
    if (b->drawn && r.transform().Version() == b->drawnVersion) {
        // Switched off between drawing and the end of the frame: leave the real pose behind.
        r.transform().SetLocalPosition(b->real.p);
        r.transform().SetLocalRotation(b->real.q);
    }
    // Read before the record is freed, and kept on the component for the next AddBody.
    r.velocity_ = ToGlm(b->rb->getLinearVelocity());
    r.angularVelocity_ = ToGlm(b->rb->getAngularVelocity());
    r.state_ = nullptr;
    if (b->inWorld) RemoveFromWorld(b->rb.get(), true);
    b->inWorld = false;
    // Its colliders go to the next body up, or become static; their contacts carry on.
    b->children.clear();
    // Goes through all colliders and not just the children, because triggers ride a body without
    // being in that list.
    for (auto& cs : colliders_)
        if (cs->body == b) {
            if (cs->object && cs->object->getBroadphaseHandle()) RemoveFromWorld(cs->object.get(), false);
            cs->body = nullptr;
            cs->child = -1;
            // FindBody passes over the departing body, since r.state_ is already null.
            Attach(*cs);
        }
    // Attach only marked the bodies that took colliders over; they are rebuilt here without
    // waiting for the next Sync.
    for (auto& ob : bodies_)
        if (ob->rebuild && ob.get() != b) RebuildBody(*ob);
    std::erase_if(bodies_, [&](const std::unique_ptr<BodyState>& p) { return p.get() == b; });
}

btTransform PhysicsWorld::ChildLocal(const ColliderState& cs, const BodyState& b) const {
    const Collider& c = *cs.owner;
    const Transform& t = c.transform();
    // On the body's own object the offset is the whole local pose. It is scaled by hand because
    // the compound has no scale: center (0, 1, 0) at scale 2 gives (0, 2, 0).
    if (&c.object() == &b.owner->object())
        return btTransform(btQuaternion::getIdentity(), ToBt(t.LossyScale() * c.center));
    const Transform& bt = b.owner->transform();
    // Into the body's frame: take off its position, then undo its rotation. Its scale stays out,
    // as shapes are already in world units.
    const glm::quat inv = glm::inverse(bt.Rotation());
    return Pose(inv * (t.TransformPoint(c.center) - bt.Position()), inv * t.Rotation());
}

void PhysicsWorld::PlaceOwnObject(ColliderState& cs) {
    const Transform& t = cs.owner->transform();
    const btTransform pose = Pose(t.TransformPoint(cs.owner->center), t.Rotation());
    cs.object->setWorldTransform(pose);
    cs.object->setInterpolationWorldTransform(pose);
    // The world does not refresh the bounds of sleeping objects by itself, so a moved one would
    // still be looked for at its old place.
    if (cs.object->getBroadphaseHandle()) world_->updateSingleAabb(cs.object.get());
}

void PhysicsWorld::AddToWorld(btCollisionObject* o, bool isBody) {
    if (isBody) {
        world_->addRigidBody(static_cast<btRigidBody*>(o), 1, -1);
        return;
    }
    // Group and mask let everything pass; the Filter callback does the choosing.
    world_->addCollisionObject(o, 1, -1);
    // cs.moving outlives a removal, so a collider once seen moving is kept awake when it is added
    // again.
    auto* cs = static_cast<ColliderState*>(o->getUserPointer());
    if (cs->body || cs->moving)
        o->forceActivationState(DISABLE_DEACTIVATION);
    else
        o->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::RemoveFromWorld(btCollisionObject* o, bool isBody) {
    if (isBody)
        world_->removeRigidBody(static_cast<btRigidBody*>(o));
    else
        world_->removeCollisionObject(o);
}

// Also runs on a body that had other settings before, so each property is set in both directions
// and nothing of the old state lingers.
void PhysicsWorld::ApplySettings(BodyState& b) {
    btRigidBody& rb = *b.rb;
    const BodySettings& s = b.settings;
    if (s.isKinematic) {
        // A mass of 0 makes Bullet flag the body as static; the next statement swaps that flag for
        // the kinematic one.
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float m = std::max(s.mass, 1e-4f);
        // With no colliders there is no shape to measure, so this uses the inertia of a solid
        // sphere of radius 1, which is 0.4 times the mass.
        btVector3 inertia(0.4f * m, 0.4f * m, 0.4f * m);
        if (!b.children.empty()) b.compound->calculateLocalInertia(m, inertia);
        rb.setMassProps(m, inertia);
        rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Left over from being kinematic, this state would keep a dynamic body from ever falling
        // asleep.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    rb.updateInertiaTensor();
    using C = RigidBodyConstraints;
    // A factor of 0 cancels movement along an axis, or turning about it; 1 leaves it free.
    const auto k = [&](C c) { return Has(s.constraints, c) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(k(C::FreezePositionX), k(C::FreezePositionY), k(C::FreezePositionZ)));
    rb.setAngularFactor(btVector3(k(C::FreezeRotationX), k(C::FreezeRotationY), k(C::FreezeRotationZ)));
    rb.setDamping(DragToDamping(s.drag), DragToDamping(s.angularDrag));
    if (s.useGravity && !s.isKinematic) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity));
    } else {
        // Without the flag, adding the body to the world would give it the world's gravity again.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    if (!b.children.empty()) {
        // A Bullet object has a single friction and bounciness, so the first child's values stand
        // for the whole compound.
        rb.setFriction(b.children.front()->owner->friction);
        rb.setRestitution(b.children.front()->owner->bounciness);
    }
}

// Takes the body out, builds a new compound from its children and adds it again, which also makes
// Bullet filter its pairs afresh. Velocities live in the rigid body and are not set here.
void PhysicsWorld::RebuildBody(BodyState& b) {
    btRigidBody& rb = *b.rb;
    if (b.inWorld) RemoveFromWorld(&rb, true);
    b.inWorld = false;
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (size_t i = 0; i < b.children.size(); ++i) {
        ColliderState& cs = *b.children[i];
        // Must match the order in which shapes are added, because Resolve turns the child index
        // from a contact back into a collider through this list.
        cs.child = static_cast<int>(i);
        cs.local = ChildLocal(cs, b);
        compound->addChildShape(cs.local, cs.shape.get());
    }
    rb.setCollisionShape(b.children.empty() ? b.placeholder.get() : compound.get());
    // Frees the old compound, which is possible only now that the body points at another shape.
    b.compound = std::move(compound);
    // Comes after the compound is stored, since the inertia is measured from it.
    ApplySettings(b);
    const Transform& t = b.owner->transform();
    const btTransform pose = Pose(t.Position(), t.Rotation());
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    // Remembered so that Sync does not take this same pose for a new move.
    b.version = t.Version();
    AddToWorld(&rb, true);
    // Kinematic bodies start where they are, with no speed from the last place they were.
    if (b.settings.isKinematic) rb.saveKinematicState(0);
    b.inWorld = true;
    b.rebuild = false;
}

void PhysicsWorld::SetGravity(glm::vec3 g) {
    gravity = g;
    world_->setGravity(ToBt(g));
    // Each body holds its own copy of gravity. Applying the settings also wakes the dynamic ones,
    // so a sleeping body reacts to the change.
    for (auto& b : bodies_) ApplySettings(*b);
}

// Adding an object again makes Bullet ask the filter anew. contacts_ is left alone, so a pair that
// still touches goes on with stay, and one that is now refused gets its exit at the next scan.
void PhysicsWorld::RefilterAll() {
    for (auto& cs : colliders_)
        if (cs->object && cs->object->getBroadphaseHandle()) {
            RemoveFromWorld(cs->object.get(), false);
            AddToWorld(cs->object.get(), false);
        }
    for (auto& b : bodies_)
        if (b->inWorld) RebuildBody(*b);
}

// ---- Pairing and contacts ----

namespace {
struct PairInfo {
    BodyState* body = nullptr;
    bool trigger = false, dynamic = false, empty = false;
    int layer = 0;
};
PairInfo InfoOf(const btCollisionObject* o) {
    PairInfo i;
    if (o->getUserIndex() == static_cast<int>(Kind::Collider)) {
        auto* cs = static_cast<ColliderState*>(o->getUserPointer());
        i.body = cs->body;
        i.trigger = cs->trigger;
        i.layer = cs->layer;
    } else if (o->getUserIndex() == static_cast<int>(Kind::Body)) {
        auto* b = static_cast<BodyState*>(o->getUserPointer());
        i.body = b;
        i.empty = b->children.empty();
        i.layer = b->owner->object().Layer();
    } else {
        // An object of neither kind counts as empty, so Pairs refuses it.
        i.empty = true;
    }
    i.dynamic = i.body && !i.body->settings.isKinematic;
    return i;
}
}  // namespace

bool PhysicsWorld::Pairs(const btCollisionObject* a, const btCollisionObject* b) const {
    const PairInfo ia = InfoOf(a), ib = InfoOf(b);
    if (ia.empty || ib.empty) return false;
    if (ia.body && ia.body == ib.body) return false;  // a body never touches its own parts
    if (!ia.body && !ib.body) return false;           // static with static: nothing to report or solve
    // Two solid sides need at least one body that forces can move, while a trigger is content with
    // a kinematic one. A kinematic door against a static wall is refused; the same door against a
    // static trigger passes.
    if (!ia.trigger && !ib.trigger && !ia.dynamic && !ib.dynamic) return false;
    return LayersCollide(ia.layer, ib.layer);
}

ColliderState* PhysicsWorld::Resolve(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == static_cast<int>(Kind::Collider)) return static_cast<ColliderState*>(o->getUserPointer());
    if (o->getUserIndex() != static_cast<int>(Kind::Body)) return nullptr;
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) return b->children[childIndex];
    // Without a usable index a single collider is still unambiguous. With several the answer is
    // null and callers skip the contact.
    return b->children.size() == 1 ? b->children.front() : nullptr;
}

namespace {
glm::vec3 BodyVelocity(const BodyState* b) {
    if (!b) return glm::vec3(0);
    // Bullet works out a kinematic body's speed during the step, from how far it was moved, so the
    // live value is the one to use.
    if (b->settings.isKinematic) return ToGlm(b->rb->getLinearVelocity());
    // After the step a dynamic body's live speed already contains the bounce, so the one saved
    // before it is used.
    return b->stepVelocity;
}
// Copies what the callbacks will need while both states exist, because either may be freed before
// the event is delivered.
Event MakeEvent(EventKind kind, uint64_t key, ColliderState& a, ColliderState& b) {
    Event e;
    e.kind = kind;
    e.key = key;
    e.a = a.owner;
    e.b = b.owner;
    e.bodyA = a.body ? a.body->owner : nullptr;
    e.bodyB = b.body ? b.body->owner : nullptr;
    e.velocityA = BodyVelocity(a.body);
    e.velocityB = BodyVelocity(b.body);
    return e;
}
}  // namespace

// Merges two lists sorted by pair key, the contacts of the last scan and the touches of this one.
// A key only in the old list is an exit; one in the new list is a stay if it was reported before,
// else an enter. Old keys 3, 5 and new keys 5, 8 give exit 3, stay 5 and enter 8.
void PhysicsWorld::ScanContacts() {
    struct Touch {
        uint64_t key;
        ColliderState *a, *b;
        PairPoint point;
    };
    std::vector<Touch> touches;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderState* a = Resolve(m->getBody0(), pt.m_index0);
            ColliderState* b = Resolve(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            // Bullet keeps points for pairs that are merely near, so the distance decides. A gap
            // of 0.005 counts between two solids but not when a trigger is involved.
            const bool trigger = a->trigger || b->trigger;
            if (pt.getDistance() > (trigger ? kTriggerSlop : kContactSlop)) continue;
            // The broadphase judged a body by its object's layer, but a child collider can be on
            // another one.
            if (!LayersCollide(a->layer, b->layer)) continue;
            // The normal on body 1 points toward body 0.
            PairPoint p{(ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f,
                        ToGlm(pt.m_normalWorldOnB), pt.getDistance()};
            // Side a always has the smaller id, as in PairKey. The normal flips with the swap so
            // that it still points toward a, which Deliver depends on.
            if (a->id > b->id) {
                std::swap(a, b);
                p.normal = -p.normal;
            }
            touches.push_back({PairKey(a->id, b->id), a, b, p});
        }
    }
    // Brings the points of one pair together, even when they come from several manifolds, and
    // keeps their order within the pair.
    std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

    std::vector<Contact> next;
    std::vector<Event> exits, current;
    size_t oi = 0, ti = 0;
    while (oi < contacts_.size() || ti < touches.size()) {
        if (ti >= touches.size() || (oi < contacts_.size() && contacts_[oi].key < touches[ti].key)) {
            Contact& old = contacts_[oi++];
            // An exit is owed only when an enter or stay was delivered, and needs both colliders
            // still registered.
            if (old.reported && old.a && old.b && old.a->state_ && old.b->state_) {
                Event e = MakeEvent(old.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, old.key,
                                    *old.a->state_, *old.b->state_);
                exits.push_back(std::move(e));
            }
            continue;
        }
        const uint64_t key = touches[ti].key;
        ColliderState& a = *touches[ti].a;
        ColliderState& b = *touches[ti].b;
        const bool trigger = a.trigger || b.trigger;
        std::vector<PairPoint> points;
        for (; ti < touches.size() && touches[ti].key == key; ++ti) points.push_back(touches[ti].point);
        bool stay = false;
        Contact c{key, a.owner, b.owner, trigger, false};
        if (oi < contacts_.size() && contacts_[oi].key == key) {
            // Set by Dispatch on delivery and carried over here, so a contact whose enter was
            // never delivered gets an enter again and not a stay.
            c.reported = contacts_[oi].reported;
            stay = c.reported;
            ++oi;
        }
        EventKind kind = trigger ? (stay ? EventKind::TriggerStay : EventKind::TriggerEnter)
                                 : (stay ? EventKind::CollisionStay : EventKind::CollisionEnter);
        Event e = MakeEvent(kind, key, a, b);
        if (!trigger) e.points = std::move(points);
        current.push_back(std::move(e));
        next.push_back(std::move(c));
    }
    // Stays sorted by key, as the next merge and the binary search in Dispatch require.
    contacts_ = std::move(next);
    // Exits go out first, so a component hears of the contacts it lost before the ones it has now.
    for (auto& e : exits) events_.push_back(std::move(e));
    for (auto& e : current) events_.push_back(std::move(e));
}

void PhysicsWorld::EndContacts(ColliderState& cs, bool report) {
    // Contacts are matched by id, which works even when a reference no longer yields its collider.
    const uint32_t id = cs.id;
    for (size_t i = 0; i < contacts_.size();) {
        Contact& c = contacts_[i];
        const uint32_t lo = static_cast<uint32_t>(c.key >> 32), hi = static_cast<uint32_t>(c.key & 0xffffffffu);
        if (lo != id && hi != id) {
            ++i;
            continue;
        }
        Collider* a = c.a.Get();
        Collider* b = c.b.Get();
        if (report && c.reported && a && b && a->state_ && b->state_) {
            events_.push_back(MakeEvent(c.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, c.key,
                                        *a->state_, *b->state_));
        }
        // What rested on it falls.
        for (Collider* x : {a, b})
            if (x && x->state_ && x->state_->body) x->state_->body->rb->activate(true);
        // Erasing in place keeps the list sorted. The index is not advanced, since the next
        // contact has moved into this slot.
        contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PhysicsWorld::Deliver(const Event& e) {
    // Callbacks that ran earlier in the pass may have destroyed either collider since the event
    // was queued.
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    const auto side = [&](Collider& self, Collider& other, RigidBody* selfBody, RigidBody* otherBody,
                          glm::vec3 selfVelocity, glm::vec3 otherVelocity, float normalSign) {
        // Gathered before the first callback, because a callback may add or remove components
        // while they are being told.
        std::vector<Ref<Component>> recipients;
        const auto collect = [&](Object& o) {
            if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
            for (auto& c : o.Components())
                if (!c->IsDestroying()) recipients.emplace_back(c.get());
        };
        collect(self.object());
        // The body's object hears of its child colliders' contacts as well, but not twice when
        // both are the same object.
        if (selfBody && &selfBody->object() != &self.object()) collect(selfBody->object());
        if (recipients.empty()) return;
        Collision col;
        const bool collision = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay ||
                               e.kind == EventKind::CollisionExit;
        if (collision) {
            col.collider = &other;
            col.rigidbody = otherBody;
            // Seen from the side being told: moving at 2 against another at -3 gives -5.
            col.relativeVelocity = otherVelocity - selfVelocity;
            // Stored normals point toward a, so b gets them negated and each side sees them point
            // at itself.
            col.contacts.reserve(e.points.size());
            for (const PairPoint& p : e.points)
                col.contacts.push_back({p.point, p.normal * normalSign, p.separation, &self, &other});
        }
        for (auto& r : recipients) {
            // Checked again for each recipient, as a callback before it may have destroyed it or
            // switched it off.
            Component* c = r.Get();
            if (!c || c->IsDestroying() || !c->object().ActiveInHierarchy()) continue;
            // The other side may have gone while this side was told.
            if (!e.a || !e.b) return;
            switch (e.kind) {
                case EventKind::TriggerEnter:
                    RunMoment(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                    break;
                case EventKind::TriggerStay:
                    RunMoment(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                    break;
                case EventKind::TriggerExit:
                    RunMoment(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
                    break;
                case EventKind::CollisionEnter:
                    RunMoment(*c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
                    break;
                case EventKind::CollisionStay:
                    RunMoment(*c, "OnCollisionStay", [&] { c->OnCollisionStay(col); });
                    break;
                case EventKind::CollisionExit:
                    RunMoment(*c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
                    break;
            }
        }
    };
    side(*a, *b, e.bodyA.Get(), e.bodyB.Get(), e.velocityA, e.velocityB, 1.0f);
    if (!e.a || !e.b) return;
    side(*b, *a, e.bodyB.Get(), e.bodyA.Get(), e.velocityB, e.velocityA, -1.0f);
}

void PhysicsWorld::Dispatch() {
    // Callbacks run neither during a step nor nested in one another. A callback that removes a
    // collider comes back here and returns, and the loop below picks up the exits it queued.
    if (dispatching_ || stepping_) return;
    dispatching_ = true;
    // Goes by index and reads the size each time, because callbacks can append events while the
    // loop runs.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Moved out of the list, since a reference into it would dangle once it grows.
        Event e = std::move(events_[i]);
        const bool ongoing = e.kind == EventKind::TriggerEnter || e.kind == EventKind::TriggerStay ||
                             e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay;
        if (ongoing) {
            // A contact ended by a callback earlier in this pass is not reported any more.
            auto it = std::lower_bound(contacts_.begin(), contacts_.end(), e.key,
                                       [](const Contact& c, uint64_t k) { return c.key < k; });
            if (it == contacts_.end() || it->key != e.key) continue;
            // Marked before delivery, so that a callback which ends this very contact still gets
            // the exit queued.
            it->reported = true;
        }
        Deliver(e);
    }
    events_.clear();
    dispatching_ = false;
}

// ---- The step ----

void PhysicsWorld::Sync() {
    // Keeps Dispatch from running while the lists are walked. The old value is put back at the end
    // because Step calls this with the flag already set, whereas a query does not.
    const bool wasStepping = stepping_;
    stepping_ = true;
    for (auto& owned : colliders_) {
        ColliderState& cs = *owned;
        Collider& c = *cs.owner;
        const Transform& t = c.transform();
        const int layer = c.object().Layer();
        if (c.isTrigger != cs.trigger || layer != cs.layer) {
            // Ends the contacts under the old kind and layer; pairs that still touch begin again
            // with an enter at the next scan.
            EndContacts(cs);
            cs.trigger = c.isTrigger;
            cs.layer = layer;
            Reattach(cs);
        }
        const uint64_t version = t.Version();
        const bool moved = version != cs.version;
        const bool recentred = c.center != cs.center;
        if (moved) cs.scale = t.LossyScale();  // a new scale always comes with a new version
        // Asked at every sync, because fields such as size can change without a new transform
        // version.
        const ColliderShape key = c.Shape(cs.scale);
        if (!(key == cs.key)) BuildShape(cs, key);
        if (cs.object) {
            if (moved || recentred) {
                PlaceOwnObject(cs);
                if (!cs.body && !cs.moving) {
                    // Moved by animation or code: from now on it is kept awake and its bounds refreshed.
                    cs.moving = true;
                    cs.object->forceActivationState(DISABLE_DEACTIVATION);
                }
            }
        } else if (cs.body && cs.child >= 0 && (moved || recentred) && !cs.body->rebuild) {
            // A child carried along by its body has a new version but the same local pose.
            // Comparing local poses leaves the compound alone in that case. The absolute dot
            // product treats q and -q as the same rotation.
            const btTransform local = ChildLocal(cs, *cs.body);
            if (!(local.getOrigin() - cs.local.getOrigin()).fuzzyZero() ||
                std::abs(local.getRotation().dot(cs.local.getRotation())) < 1 - 1e-6f) {
                cs.local = local;
                cs.body->compound->updateChildTransform(cs.child, local, true);
                if (cs.body->inWorld) world_->updateSingleAabb(cs.body->rb.get());
            }
        }
        cs.version = version;
        cs.center = c.center;
    }
    for (auto& owned : bodies_) {
        BodyState& b = *owned;
        RigidBody& r = *b.owner;
        const BodySettings s{r.mass, r.drag, r.angularDrag, r.useGravity, r.isKinematic, r.constraints};
        if (!(s == b.settings)) {
            // Mass and the kinematic switch need the body taken out and added again; the other
            // settings can change in place.
            const bool structural = s.isKinematic != b.settings.isKinematic || s.mass != b.settings.mass;
            b.settings = s;
            if (structural)
                b.rebuild = true;
            else
                ApplySettings(b);
        }
        if (b.rebuild) RebuildBody(b);
        const Transform& t = r.transform();
        // While a drawn pose stands in the transform (a query from the draw phase), the simulation keeps its own.
        if (!b.drawn && (t.Version() != b.version || b.gameMoved)) {
            const btTransform pose = Pose(t.Position(), t.Rotation());
            // Measured from the simulated pose: a jump of 3 units is drawn at its goal at once,
            // one of 0.5 is blended.
            if ((pose.getOrigin() - b.rb->getWorldTransform().getOrigin()).length() > kTeleport) b.teleported = true;
            // A kinematic body keeps its old interpolation pose, because Bullet takes its speed
            // from the distance between the two. A dynamic one gets both, so being placed gives it
            // no speed.
            b.rb->setWorldTransform(pose);
            if (!b.settings.isKinematic) {
                b.rb->setInterpolationWorldTransform(pose);
                b.rb->activate(true);
            }
            if (b.inWorld) world_->updateSingleAabb(b.rb.get());
            b.version = t.Version();
            b.gameMoved = false;
        }
        // Requested moves come after the transform's pose and win over it, each part on its own: a
        // position alone leaves the rotation as it was.
        if (b.movePosition || b.moveRotation) {
            btTransform pose = b.rb->getWorldTransform();
            if (b.movePosition) pose.setOrigin(ToBt(*b.movePosition));
            if (b.moveRotation) pose.setRotation(ToBt(glm::normalize(*b.moveRotation)));
            b.rb->setWorldTransform(pose);
            if (!b.settings.isKinematic) {
                b.rb->setInterpolationWorldTransform(pose);
                b.rb->activate(true);
            }
            // Makes WriteBack copy the pose even for a kinematic body, whose transform is
            // otherwise read and not written.
            b.movedByStep = true;
            b.movePosition.reset();
            b.moveRotation.reset();
        }
    }
    stepping_ = wasStepping;
}

void PhysicsWorld::WriteBack() {
    for (auto& owned : bodies_) {
        BodyState& b = *owned;
        Transform& t = b.owner->transform();
        const bool dynamic = !b.settings.isKinematic;
        // A sleeping body has not moved, so its transform is left alone.
        if ((dynamic && b.rb->isActive()) || b.movedByStep) {
            const btTransform& pose = b.rb->getWorldTransform();
            t.SetPosition(ToGlm(pose.getOrigin()));
            // With rotation frozen a dynamic body's transform keeps its own value, free of
            // rounding from the trip through Bullet.
            if (!Has(b.settings.constraints, RigidBodyConstraints::FreezeRotation) || !dynamic)
                t.SetRotation(ToGlm(pose.getRotation()));
            // Marks this as the world's own write, so that the next Sync does not read it as a
            // move by the game.
            b.version = t.Version();
        }
        // Draw blends only bodies that the simulation places; one steered through its transform is
        // shown where the game put it.
        b.simulated = dynamic || b.movedByStep;
        b.movedByStep = false;
        b.prev = b.curr;
        b.prevParent = b.currParent;
        b.curr = {t.LocalPosition(), t.LocalRotation()};
        // The poses are local, so two of them can be blended only under the same parent; Draw
        // compares the parents for that.
        b.currParent = b.owner->object().Parent();
        if (b.teleported) {
            b.prev = b.curr;
            b.prevParent = b.currParent;
            b.teleported = false;
        }
        // Draw waits for two steps, so that both ends of the blend come from a step.
        ++b.steps;
    }
}

void PhysicsWorld::Step(float step) {
    stepping_ = true;
    Sync();
    // Taken after Sync and before the solver changes the speeds; contact events report these as
    // the speeds of the impact.
    for (auto& b : bodies_) b->stepVelocity = ToGlm(b->rb->getLinearVelocity());
    // With zero substeps Bullet advances by exactly this step and holds no time back for the next
    // call.
    world_->stepSimulation(step, 0, step);
    // Transforms are written before any callback runs, so game code sees the poses of the finished
    // step.
    WriteBack();
    ScanContacts();
    // Has to be cleared before Dispatch, which does nothing while it is set.
    stepping_ = false;
    Dispatch();
}

void PhysicsWorld::Draw() {
    // The share of the way from the last step but one to the last: at 0.25 a body that went from 0
    // to 4 is drawn at 1.
    const float alpha = Time::StepAlpha();
    for (auto& owned : bodies_) {
        BodyState& b = *owned;
        b.drawn = false;
        if (!b.owner->interpolate || !b.simulated || b.steps < 2 || b.prevParent != b.currParent) continue;
        Object& o = b.owner->object();
        // Given a new parent since the step, the stored local poses no longer fit.
        if (o.Parent() != b.currParent) continue;
        Transform& t = o.transform();
        // Noted before the drawn pose changes the version, or the next Sync could not tell that
        // the game had moved the body.
        if (t.Version() != b.version) b.gameMoved = true;
        const glm::vec3 p = glm::mix(b.prev.p, b.curr.p, alpha);
        const glm::quat q = glm::slerp(b.prev.q, b.curr.q, alpha);
        b.real = {t.LocalPosition(), t.LocalRotation()};
        if (p == b.real.p && q == b.real.q) continue;
        t.SetLocalPosition(p);
        if (q != b.real.q) t.SetLocalRotation(q);
        b.drawn = true;
        // Lets EndFrame see whether something moved the body after it was drawn.
        b.drawnVersion = t.Version();
    }
}

void PhysicsWorld::EndFrame() {
    for (auto& owned : bodies_) {
        BodyState& b = *owned;
        if (!b.drawn) continue;
        b.drawn = false;
        Transform& t = b.owner->transform();
        if (t.Version() != b.drawnVersion) {
            b.gameMoved = true;  // moved after drawing: that placement stands
            continue;
        }
        const bool turned = t.LocalRotation() != b.real.q;
        t.SetLocalPosition(b.real.p);
        if (turned) t.SetLocalRotation(b.real.q);
        // Putting the pose back is the world's own write, so its version is accepted, unless a
        // move by the game still waits for Sync.
        if (!b.gameMoved) b.version = t.Version();
    }
}

// ---- Bodies ----

glm::vec3 PhysicsWorld::Velocity(const BodyState& b) const { return ToGlm(b.rb->getLinearVelocity()); }

void PhysicsWorld::SetVelocity(BodyState& b, glm::vec3 v) {
    // The factor removes speed along frozen axes: (3, 2, 0) with y frozen becomes (3, 0, 0).
    b.rb->setLinearVelocity(ToBt(v) * b.rb->getLinearFactor());
    // A sleeping body would not act on its new speed.
    if (!b.settings.isKinematic) b.rb->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(const BodyState& b) const { return ToGlm(b.rb->getAngularVelocity()); }

void PhysicsWorld::SetAngularVelocity(BodyState& b, glm::vec3 w) {
    b.rb->setAngularVelocity(ToBt(w) * b.rb->getAngularFactor());
    if (!b.settings.isKinematic) b.rb->activate(true);
}

void PhysicsWorld::AddForce(BodyState& b, glm::vec3 f, ForceMode mode) {
    // Bullet does not move kinematic bodies by forces, so there is nothing to apply or wake.
    if (b.settings.isKinematic) return;
    btRigidBody& rb = *b.rb;
    // The same floor as in ApplySettings, so that the mass cancels out in the two modes that
    // ignore it.
    const float m = std::max(b.settings.mass, 1e-4f);
    // Forces add up and act over the next step, while impulses change the speed at once. At mass
    // 2, a Force of 10 accelerates by 5 and an Acceleration of 10 by 10; an Impulse of 10 adds a
    // speed of 5 and a VelocityChange of 10 adds 10.
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(ToBt(f));
            break;
        case ForceMode::Acceleration:
            rb.applyCentralForce(ToBt(f * m));
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(ToBt(f));
            break;
        case ForceMode::VelocityChange:
            rb.applyCentralImpulse(ToBt(f * m));
            break;
    }
    rb.activate(true);
}

}  // namespace engine::physics_detail
