// Every trap's sound zone is crossed by the trap's hurting part, again and again, but never held by
// it: a zone that a hazard never enters, or never leaves, stays silent.
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/traps/trap_sound.h"
#include "level_fixture.h"

namespace {

bool SwordIn(engine::Collider& zone) {
    // Points over the zone's own shape, each with a small ball, stand in for an overlap test.
    const engine::Transform& t = zone.transform();
    std::vector<glm::vec3> points;
    if (auto* box = dynamic_cast<engine::BoxCollider*>(&zone)) {
        for (float i : {-0.5f, 0.0f, 0.5f})
            for (float j : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f})
                for (float k : {-0.5f, 0.0f, 0.5f})
                    points.push_back(t.TransformPoint(box->center + box->size * glm::vec3(i, j, k)));
    } else if (auto* ball = dynamic_cast<engine::SphereCollider*>(&zone)) {
        for (float i : {-0.7f, 0.0f, 0.7f})
            for (float j : {-0.7f, 0.0f, 0.7f})
                points.push_back(t.TransformPoint(ball->center + ball->radius * glm::vec3(i, j, 0)));
    }
    for (const glm::vec3& p : points)
        for (engine::Collider* c : engine::Physics::OverlapSphere(p, 0.1f, engine::Physics::kAllLayers, true))
            if (c->object().CompareTag("sword")) return true;
    return false;
}

class TrapSoundZonesTest : public LevelTest {
protected:
    /// How often a hurting part came into each zone (the turret's muzzle, passed by its bullets, aside).
    std::map<std::string, int> Entries(const std::string& level) {
        StartLevel(level);
        std::vector<TrapSound*> zones = engine::World::Current().FindAllOfType<TrapSound>();
        std::map<std::string, int> entries;
        std::map<TrapSound*, bool> inside;
        for (TrapSound* zone : zones)
            if (zone->usedClip != 6) entries[zone->object().Path()] = 0;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            Step();
            for (TrapSound* zone : zones) {
                auto* collider = zone->object().Get<engine::Collider>();
                if (!collider || zone->usedClip == 6) continue;
                const bool now = SwordIn(*collider);
                if (now && !inside[zone]) ++entries[zone->object().Path()];
                inside[zone] = now;
            }
        }
        return entries;
    }
};

// Level 3 has the crusher and the spin blade; level 4 the swing blade, the bomb and the catapult too.
TEST_F(TrapSoundZonesTest, EveryZoneOfLevelThreeIsEnteredAgainAndAgain) {
    const auto entries = Entries("w1c0c0l3");
    EXPECT_GE(entries.size(), 2u);
    for (const auto& [path, n] : entries) EXPECT_GE(n, 2) << path;
}

TEST_F(TrapSoundZonesTest, EveryZoneOfLevelFourIsEnteredAgainAndAgain) {
    const auto entries = Entries("w1c0c0l4");
    EXPECT_GE(entries.size(), 5u);
    for (const auto& [path, n] : entries) EXPECT_GE(n, 2) << path;
}

}  // namespace
