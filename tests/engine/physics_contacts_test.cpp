// Trigger and collision reports: order, both sides, endings by disabling, hiding and destroying.
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "physics_fixture.h"

using engine::Object;
using engine::RigidBody;

namespace {

/// What `who` heard, leaving out its contacts with the ground unless asked.
std::vector<std::string> Heard(const std::string& who, bool ground = false) {
    // Matches on the name plus a dot at position 0, so "Knight" does not pick up an object called
    // "Knight2". The prefix is cut off: "Knight.enter:Gate" comes back as "enter:Gate".
    std::vector<std::string> out;
    for (auto& line : ContactLog::log)
        if (line.rfind(who + ".", 0) == 0 && (ground || line.find(":Ground") == std::string::npos))
            out.push_back(line.substr(who.size() + 1));
    return out;
}

using Lines = std::vector<std::string>;

struct EndCase {
    const char* name;
    // A plain function pointer, so the endings must be lambdas without captures.
    void (*end)(Object& knight, Object& gate);
    Lines knight;  // what the knight hears after the ending
    Lines gate;
};

class ContactEndings : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

}  // namespace

TEST_F(PhysicsTest, TriggerReportsEnterThenExitToBothSidesOnce) {
    Box("Ground", {5, -0.5f, 0}, {20, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    knight.Add<ContactLog>();
    // The gate spans x 2.75 to 3.25. With his radius of 0.3 the knight overlaps it from about x =
    // 2.45 to 3.55.
    Object& gate = Box("Gate", {3, 1, 0}, {0.5f, 2, 2});
    gate.Get<engine::BoxCollider>()->isTrigger = true;
    gate.Add<ContactLog>();
    Frames(10);
    EXPECT_TRUE(Heard("Knight").empty());
    // 120 moves of 0.05 carry him from x = 0 to about 6, in at one side of the gate and out at the
    // other.
    for (int i = 0; i < 120; ++i) {
        knight.transform().Translate({0, 0, 0.05f});  // his forward is +x
        Frames(1);
    }
    EXPECT_EQ(Heard("Knight"), (Lines{"enter:Gate", "exit:Gate"}));
    EXPECT_EQ(Heard("Gate"), (Lines{"enter:Knight", "exit:Knight"}));
}

// Each case starts from the same established contact, ends it in its own way between two frames,
// and compares what both sides hear afterwards.
TEST_P(ContactEndings, EndingAContactReportsExitSafely) {
    const EndCase& c = GetParam();
    Box("Ground", {0, -0.5f, 0}, {20, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    knight.Add<ContactLog>();
    // Placed right on the knight, so the contact begins without anyone moving.
    Object& gate = Box("Gate", {0, 1, 0}, {1, 2, 2});
    gate.Get<engine::BoxCollider>()->isTrigger = true;
    gate.Add<ContactLog>();
    Frames(5);
    // Stops here if no contact was made, since the ending would then prove nothing.
    ASSERT_EQ(Heard("Knight"), (Lines{"enter:Gate"}));
    ContactLog::log.clear();
    // The count is compared with this starting value, so faults from before the ending do not
    // matter.
    const int faults = engine::FaultCount();
    c.end(knight, gate);
    Frames(5);
    EXPECT_EQ(Heard("Knight"), c.knight) << c.name;
    EXPECT_EQ(Heard("Gate"), c.gate) << c.name;
    EXPECT_EQ(engine::FaultCount(), faults);
}

// A side that is itself hidden or destroyed hears nothing, hence the empty lists. A side that only
// has its collider disabled still hears the exit, and so does the partner in every case.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactEndings,
    ::testing::Values(EndCase{"trigger_disabled",
                              [](Object&, Object& g) { g.Get<engine::BoxCollider>()->SetEnabled(false); },
                              {"exit:Gate"},
                              {"exit:Knight"}},
                      EndCase{"trigger_disabled_and_enabled_again",
                              [](Object&, Object& g) {
                                  // Both calls fall between two frames, so no step runs with the
                                  // collider off, yet an exit and a new enter are still expected.
                                  g.Get<engine::BoxCollider>()->SetEnabled(false);
                                  g.Get<engine::BoxCollider>()->SetEnabled(true);
                              },
                              {"exit:Gate", "enter:Gate"},
                              {"exit:Knight", "enter:Knight"}},
                      EndCase{"trigger_hidden", [](Object&, Object& g) { g.SetActive(false); }, {"exit:Gate"}, {}},
                      EndCase{"trigger_destroyed", [](Object&, Object& g) { g.Destroy(); }, {"exit:Gate"}, {}},
                      EndCase{"knight_capsule_disabled",
                              [](Object& k, Object&) { k.Get<engine::CapsuleCollider>()->SetEnabled(false); },
                              {"exit:Gate"},
                              {"exit:Knight"}},
                      EndCase{"knight_destroyed", [](Object& k, Object&) { k.Destroy(); }, {}, {"exit:Knight"}},
                      EndCase{"trigger_turned_solid",
                              [](Object&, Object& g) { g.Get<engine::BoxCollider>()->isTrigger = false; },
                              {"exit:Gate", "hit:Gate"},
                              {"exit:Knight", "hit:Knight"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
/// A pickup that goes away the moment it is touched.
struct Pickup : engine::Component {
    bool hide = false;
    // Removes its own object while the contact is still being reported, which is the situation
    // under test.
    void OnTriggerEnter(engine::Collider&) override {
        if (hide)
            object().SetActive(false);
        else
            object().Destroy();
    }
};
}  // namespace

TEST_F(PhysicsTest, PickupsThatRemoveThemselvesInsideTheirContactAreSafe) {
    Box("Ground", {5, -0.5f, 0}, {20, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    knight.Add<ContactLog>();
    std::vector<engine::Ref<Object>> pickups;
    for (int i = 0; i < 4; ++i) {
        // The pickups stand at x = 1.5, 3, 4.5 and 6. The 150 moves below take the knight to about
        // 7.5, past the last one.
        Object& p = Box("P" + std::to_string(i), {1.5f + i * 1.5f, 1, 0}, {0.4f, 0.4f, 0.4f});
        p.Get<engine::BoxCollider>()->isTrigger = true;
        // Odd pickups hide and even ones are destroyed, so both kinds alternate along the path.
        p.Add<Pickup>().hide = i % 2 == 1;
        // A second trigger on the same pickup, touched in the same step.
        auto& twin = p.Add<engine::BoxCollider>();
        twin.isTrigger = true;
        twin.size = glm::vec3(0.4f);
        // Held as Ref rather than as a plain reference, because half of these objects are gone
        // when the checks at the end ask about them.
        pickups.emplace_back(p);
    }
    const int faults = engine::FaultCount();
    for (int i = 0; i < 150; ++i) {
        knight.transform().Translate({0, 0, 0.05f});
        Frames(1);
    }
    EXPECT_EQ(engine::FaultCount(), faults);
    // A destroyed pickup lasts to the end of the frame, so both its colliders are heard arriving and
    // leaving; a hidden one goes at once, and its second collider's arrival, not yet told, is dropped.
    EXPECT_EQ(Heard("Knight"), (Lines{"enter:P0", "enter:P0", "exit:P0", "exit:P0", "enter:P1", "exit:P1", "enter:P2",
                                      "enter:P2", "exit:P2", "exit:P2", "enter:P3", "exit:P3"}));
    EXPECT_FALSE(pickups[0]);
    EXPECT_FALSE(pickups[2]);
    // Hiding leaves the object alive, so this Ref can still be followed, unlike those to the
    // destroyed pickups.
    EXPECT_FALSE(pickups[1]->ActiveSelf());
}

TEST_F(PhysicsTest, TriggerMovedByItsTransformFindsASleepingBody) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    knight.Add<ContactLog>();
    Object& blade = Box("Blade", {0, 10, 0}, {0.2f, 1, 1});
    blade.Get<engine::BoxCollider>()->isTrigger = true;
    // Four seconds of standing still give the body time to fall asleep.
    Frames(240);
    ASSERT_TRUE(knight.Get<RigidBody>()->IsSleeping());
    // Swings down through him as an animation would, then back up.
    for (float y = 10; y > 0.5f; y -= 0.5f) {
        // The last position is y = 1, where the blade spans 0.5 to 1.5 and cuts into the knight,
        // whose top is at 1.4. It first reaches him at y = 1.5.
        blade.transform().SetPosition({0, y, 0});
        Frames(1);
    }
    EXPECT_EQ(Heard("Knight"), (Lines{"enter:Blade"}));
    blade.transform().SetPosition({0, 10, 0});
    Frames(1);
    EXPECT_EQ(Heard("Knight"), (Lines{"enter:Blade", "exit:Blade"}));
}

namespace {
struct StayCount : engine::Component {
    int stays = 0, triggerStays = 0;
    void OnCollisionStay(const engine::Collision&) override { ++stays; }
    void OnTriggerStay(engine::Collider&) override { ++triggerStays; }
};
}  // namespace

TEST_F(PhysicsTest, CollisionsReachTheColliderAndItsBodyWithPointsAndSpeed) {
    Object& ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground.Add<ContactLog>();
    Object& crate = Object::Create("Crate");
    crate.transform().SetPosition({0, 2, 0});
    crate.Add<RigidBody>().mass = 10;
    crate.Add<ContactLog>();
    auto& stays = crate.Add<StayCount>();
    // The collider sits on a child while the body is on the parent. Both hear the hit, but the
    // ground is told of the collider's owner, so its log names Shell and not Crate.
    Object& shell = Object::Create("Shell", &crate);
    shell.Add<engine::BoxCollider>();
    shell.Add<ContactLog>();
    Frames(90);
    EXPECT_EQ(Heard("Crate", true), (Lines{"hit:Ground"}));
    EXPECT_EQ(Heard("Shell", true), (Lines{"hit:Ground"}));
    EXPECT_EQ(Heard("Ground"), (Lines{"hit:Shell"}));
    const engine::Collision& hit = crate.Get<ContactLog>()->collisions.at(0);
    // The ground has a collider but no body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    for (auto& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // from the ground toward the crate
        EXPECT_NEAR(p.point.y, 0, 0.02f);
        EXPECT_EQ(p.thisCollider, shell.Get<engine::BoxCollider>());
    }
    EXPECT_GT(hit.relativeVelocity.y, 4);  // fell 1.5 units: about 5.4 units per second
    const engine::Collision& seen = ground.Get<ContactLog>()->collisions.at(0);
    EXPECT_EQ(seen.rigidbody, crate.Get<RigidBody>());
    // Each side gets the normal pointing toward itself, so the ground sees the crate's +1 as -1.
    EXPECT_NEAR(seen.contacts.at(0).normal.y, -1, 1e-3f);
    // The fall takes about 0.55 s, or 33 of the 90 frames, which leaves some 57 steps at rest.
    EXPECT_GT(stays.stays, 50);  // every step while resting
    ContactLog::log.clear();
    // Lifts the crate clear in one go, so a single frame is enough for the parting to be reported.
    crate.transform().SetPosition({0, 5, 0});
    Frames(1);
    EXPECT_EQ(Heard("Crate", true), (Lines{"part:Ground"}));
}

TEST_F(PhysicsTest, StaticCollidersNeverReportToEachOtherAndLayersCanBeKeptApart) {
    Object& a = Box("A", {0, 0, 0}, {1, 1, 1});
    a.Add<ContactLog>();
    // B overlaps A from x = -0.3 to 0.5 and is a trigger, but neither has a body, so A's log must
    // stay empty.
    Box("B", {0.2f, 0, 0}, {1, 1, 1}).Get<engine::BoxCollider>()->isTrigger = true;
    Box("Ground", {0, -5.5f, 0}, {20, 1, 20}, 10);
    engine::Physics::SetLayersCollide(3, 10, false);
    Object& ghost = Object::Create("Ghost");
    ghost.SetLayer(3);
    ghost.transform().SetPosition({5, -3, 0});
    ghost.Add<engine::SphereCollider>();
    ghost.Add<RigidBody>();
    Frames(60);
    EXPECT_TRUE(ContactLog::log.empty());
    // The ground's top is at y = -5, so a ghost resting on it would have stayed above that.
    EXPECT_LT(ghost.transform().Position().y, -6);  // fell through the ground
    // Asked with the layers swapped, to show that the setting holds in both directions.
    EXPECT_FALSE(engine::Physics::LayersCollide(10, 3));
    EXPECT_TRUE(engine::Physics::LayersCollide(3, 3));
}

TEST_F(PhysicsTest, SwitchingOffOneOfTwoCollidersOfABodyEndsOnlyItsContacts) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    // The same shape as the capsule Knight already added, so both touch the ground and the body
    // hears one hit for each.
    auto& detect = knight.Add<engine::CapsuleCollider>();
    detect.radius = 0.3f;
    detect.height = 1.4f;
    knight.Add<ContactLog>();
    Frames(30);
    EXPECT_EQ(Heard("Knight", true), (Lines{"hit:Ground", "hit:Ground"}));
    const float y = knight.transform().Position().y;
    ContactLog::log.clear();
    detect.SetEnabled(false);
    Frames(30);
    // Only the disabled capsule parts from the ground; the other still carries him.
    EXPECT_EQ(Heard("Knight", true), (Lines{"part:Ground"}));
    detect.SetEnabled(true);
    Frames(30);
    EXPECT_EQ(Heard("Knight", true), (Lines{"part:Ground", "hit:Ground"}));
    // Switching the second capsule off and on must neither drop him nor push him up.
    EXPECT_NEAR(knight.transform().Position().y, y, 1e-3f);
}
