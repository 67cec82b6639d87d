/*
 * Checks a particle system three ways: by counting live particles, by comparing world bounds and
 * by reading drawn pixels back. The counting and bounds tests call Simulate through Step, so
 * simulated time does not depend on frames. The drawing test instead emits by hand, runs the
 * engine and inspects one rendered picture. Quality is a static setting of the render system, so
 * the parameterised test sets it back after each case.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "render_fixture.h"

using namespace engine::render;
using engine::Object;

namespace {
// The small margin absorbs rounding in the summed float: ten additions of 0.1f may land just
// beside 1, and Step(p, 1) must still make exactly ten calls.
void Step(ParticleSystem& p, float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) p.Simulate(dt);
}
}  // namespace

struct EmitCase {
    const char* name;
    float rate;
    std::vector<Burst> bursts;
    bool looping;
    float duration;
    int maxParticles;
    int quality;
    float seconds;
    int expected;
    friend void PrintTo(const EmitCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleCounts : public RenderTest, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(ParticleCounts, EmitTheExpectedNumber) {
    const EmitCase& c = GetParam();
    RenderSystem::SetQuality(c.quality);
    Object& o = Object::Create("Sparks");
    auto& p = o.Add<ParticleSystem>();
    p.seed = 7;
    // Far longer than the longest run of 3 seconds, so no particle dies and the live count equals
    // the number emitted.
    p.startLifetime = 100;
    p.rateOverTime = c.rate;
    p.bursts = c.bursts;
    p.looping = c.looping;
    p.duration = c.duration;
    p.maxParticles = c.maxParticles;
    p.playOnAwake = false;
    p.Play();
    Step(p, c.seconds);
    EXPECT_EQ(p.ParticleCount(), c.expected);
    RenderSystem::SetQuality(2);
}

// Bursts give 5 + 3 x 2 = 11. The looping case fires its 4 at 0, 1 and 2 seconds within 2.5,
// giving 12. The first case steps 3 seconds but emits for only 2, so 10 x 2 = 20.
INSTANTIATE_TEST_SUITE_P(
    Render, ParticleCounts,
    ::testing::Values(EmitCase{"RateOverTwoSeconds", 10, {}, false, 2, 1000, 2, 3, 20},
                      EmitCase{"BurstsAndCycles", 0, {{0, 5, 1, 0}, {0.5f, 3, 2, 0.5f}}, false, 5, 1000, 2, 2, 11},
                      EmitCase{"LoopingRepeatsBursts", 0, {{0, 4, 1, 0}}, true, 1, 1000, 2, 2.5f, 12},
                      EmitCase{"CappedByMaxParticles", 100, {}, true, 5, 7, 2, 1, 7},
                      EmitCase{"LowQualityThinsOut", 100, {}, false, 1, 1000, 0, 1, 35}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, ParticlesRepeatWithASeedAndFollowTheirSpace) {
    Object& a = Object::Create("A");
    Object& b = Object::Create("B");
    auto& pa = a.Add<ParticleSystem>();
    auto& pb = b.Add<ParticleSystem>();
    for (ParticleSystem* p : {&pa, &pb}) {
        p->seed = 42;
        p->shape = EmitShape::Sphere;
        p->startSpeed = FloatRange(1, 3);
        p->simulationSpace = SimulationSpace::World;
        p->Play();
    }
    Step(pa, 1);
    Step(pb, 1);
    ASSERT_EQ(pa.ParticleCount(), 10);
    const Bounds ba = pa.WorldBounds(), bb = pb.WorldBounds();
    EXPECT_EQ(ba.min, bb.min);
    EXPECT_EQ(ba.max, bb.max);

    // World particles stay where they were made; local ones move with their object.
    pb.simulationSpace = SimulationSpace::Local;
    // The particles made in world space must go first, or the bounds below would mix both kinds.
    pb.Clear();
    pb.Emit(5);
    pa.Clear();
    pa.Emit(5);
    a.transform().SetPosition({100, 0, 0});
    b.transform().SetPosition({100, 0, 0});
    EXPECT_LT(pa.WorldBounds().Center().x, 10);
    EXPECT_GT(pb.WorldBounds().Center().x, 90);

    // Stop ends emission but not life; gravity pulls; Clear ends life.
    pa.Stop();
    EXPECT_FALSE(pa.IsPlaying());
    pa.Clear();
    pa.startSpeed = 0;
    pa.gravityModifier = 1;
    pa.Emit(3);
    Step(pa, 1);
    EXPECT_EQ(pa.ParticleCount(), 3);
    // Under ordinary gravity one second of falling covers about 4.9 units, so the limit leaves
    // room for start offsets and coarse steps.
    EXPECT_LT(pa.WorldBounds().max.y, -3.5f);
    EXPECT_TRUE(pa.IsAlive());
    pa.Clear();
    EXPECT_FALSE(pa.IsAlive());
}

TEST_F(RenderTest, ParticlesDrawAsOneBatchOfQuadsFacingTheCamera) {
    eng.world().LoadSceneNow("box");
    engine::Scene* s = eng.world().ActiveScene();
    s->Find("Crate")->SetActive(false);
    Object& o = Object::Create("Dust");
    o.transform().SetPosition({0, 0, -2});
    auto& p = o.Add<ParticleSystem>();
    p.seed = 3;
    p.startSpeed = 0;
    p.startSize = 0.5f;
    p.shape = EmitShape::Box;
    // A box of no size puts all six quads on one point, so they cover the middle of the screen.
    p.boxSize = glm::vec3(0);
    p.startColor = engine::Color(1, 1, 1, 1);
    p.playOnAwake = false;
    p.Emit(6);
    Run();
    const auto px = DrawScreen();
    // Six quads of two triangles each; the crate is hidden so that it adds none.
    EXPECT_EQ(System().Stats().triangles, 12);
    EXPECT_EQ(System().Stats().drawCalls, 1);
    const Rgba centre = PixelAt(px, kWidth, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
}
