/*
 * Simulates particles on the CPU and turns them into one mesh of camera-facing quads. Play starts
 * or resumes the clock, OnFrame passes each frame's time to Simulate, and Simulate ages and moves
 * the living before Spawn adds new ones. Collect then rebuilds the mesh from the current particles
 * for the camera it is given. Particles are stored in the object's space or in the world's,
 * according to `simulationSpace`, so spawning, gravity, bounds and drawing must all agree on it.
 * Randomness comes from a stream private to each system, which makes a seeded run repeatable.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/scene/codec.h"
#include "engine/scene/transform.h"

namespace engine {
// A single number fills both ends, so `5` reads as 5 to 5 and Pick gives 5 every time, while `[3,
// 6]` gives values between the two.
void Codec<render::FloatRange>::Read(const YAML::Node& n, render::FloatRange& out, LoadContext& ctx) {
    if (n.IsSequence()) {
        if (n.size() != 2) ctx.Fail("expected a number or a list of two numbers");
        ReadValue(n[0], out.min, ctx);
        ReadValue(n[1], out.max, ctx);
    } else {
        float v = 0;
        ReadValue(n, v, ctx);
        out = {v, v};
    }
}
// A sequence of any length but two goes to Color's own reader.
void Codec<render::ColorRange>::Read(const YAML::Node& n, render::ColorRange& out, LoadContext& ctx) {
    // Two entries that are themselves colours make a range; anything else is one colour.
    if (n.IsSequence() && n.size() == 2) {
        ReadValue(n[0], out.min, ctx);
        ReadValue(n[1], out.max, ctx);
    } else {
        Color c;
        ReadValue(n, c, ctx);
        out = {c, c};
    }
}
}  // namespace engine

namespace engine::render {
namespace {
// Moved on by each system that has no seed of its own, so systems started together still differ.
uint32_t g_seedCounter = 0x9e3779b9u;

std::shared_ptr<Texture> DotTexture() {
    // One dot is shared by all systems and made anew when gl::Generation() changes.
    static std::shared_ptr<Texture> tex;
    static uint32_t generation = 0;
    if (!tex || generation != gl::Generation()) {
        tex = RoundDot(32, 255, [](float a) { return a * 1.6f; });
        generation = gl::Generation();
    }
    return tex;
}

// Reads evenly spaced keys at `t` in 0..1. With three keys and t = 0.75, f is 1.5, so the result
// is halfway between keys 1 and 2. At t = 1 the index is held at the second last key and the blend
// factor becomes 1, giving the last key exactly. `keys` must not be empty; Collect checks that
// first.
template <class T, class L>
T Sample(const std::vector<T>& keys, float t, L lerp) {
    if (keys.size() == 1) return keys[0];
    const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const auto i = std::min(static_cast<size_t>(f), keys.size() - 2);
    return lerp(keys[i], keys[i + 1], f - static_cast<float>(i));
}
}  // namespace

void Burst::Describe(engine::Type<Burst>& t) {
    t.Field("time", &Burst::time);
    t.Field("count", &Burst::count);
    t.Field("cycles", &Burst::cycles);
    t.Field("interval", &Burst::interval);
}

// Lists the settings and the operations offered by name. Run state such as the clock, the random
// stream and the living particles is left out.
void ParticleSystem::Describe(engine::Type<ParticleSystem>& t) {
    t.Base<Renderer>();
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("startDelay", &ParticleSystem::startDelay);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startRotation", &ParticleSystem::startRotation);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("gravityModifier", &ParticleSystem::gravityModifier);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("bursts", &ParticleSystem::bursts);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("angle", &ParticleSystem::angle);
    t.Field("radius", &ParticleSystem::radius);
    t.Field("boxSize", &ParticleSystem::boxSize);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    t.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("sprite", &ParticleSystem::sprite);
    t.Field("blend", &ParticleSystem::blend);
    t.Field("seed", &ParticleSystem::seed);
    t.Operation("Play", &ParticleSystem::Play);
    t.Operation("Stop", &ParticleSystem::Stop);
    t.Operation("Clear", &ParticleSystem::Clear);
    t.Operation("Emit", &ParticleSystem::Emit);
}

// Gives a value from 0 to 1, both included: the top 24 bits are divided by their largest value. A
// state of 0 marks a stream not yet seeded, since xorshift could never leave 0. Every call moves
// the stream on, so adding or reordering draws changes what a given seed produces.
float ParticleSystem::Random01() {
    if (rng_ == 0) rng_ = seed ? seed : (g_seedCounter += 0x6d2b79f5u);
    // xorshift32: its own stream, so effects never shift the game's random numbers.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777215.0f;
}

// The cap follows the global particle scale, so 1000 at a scale of 0.5 allows 500. It never falls
// below one.
int ParticleSystem::Limit() const {
    return std::max(1, static_cast<int>(std::round(static_cast<float>(maxParticles) * RenderSystem::ParticleScale())));
}

// Does nothing to a system already playing. One that was stopped mid-cycle with particles still
// alive resumes at its old time; otherwise the clock restarts at minus the delay, with bursts and
// carry reset. Particles still alive are kept either way, and a seeded stream begins again.
void ParticleSystem::Play() {
    if (!playing_) {
        if (!started_ || !IsAlive() || time_ >= duration) {
            time_ = -startDelay;
            emitCarry_ = 0;
            burstsDone_.assign(bursts.size(), 0);
        }
        rng_ = seed ? seed : rng_;
    }
    playing_ = true;
    started_ = true;
}
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // `started_` stays set after the first Play, so disabling and enabling again does not restart
    // a stopped system.
    if (playOnAwake && !started_) Play();
}

void ParticleSystem::OnFrame(float dt) { Simulate(dt); }

// Works whether or not the system is playing. The count is not scaled, but the cap still applies.
void ParticleSystem::Emit(int count) {
    const glm::mat4 world = transform().LocalToWorld();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < Limit(); ++i) Spawn(world);
}

// Picks a place and direction in the object's space, where +Z is the default direction, and
// converts both at the end if particles live in the world.
void ParticleSystem::Spawn(const glm::mat4& world) {
    glm::vec3 pos(0), dir(0, 0, 1);
    const float two_pi = glm::two_pi<float>();
    switch (shape) {
        case EmitShape::Cone: {
            // The square root spreads points evenly over the disc: a quarter of them fall within
            // half the radius, matching its quarter of the area.
            const float a = Random01() * two_pi, r = std::sqrt(Random01());
            const glm::vec2 disc(std::cos(a) * r, std::sin(a) * r);
            pos = glm::vec3(disc * radius, 0);
            // The lean grows with distance from the axis: a particle at the centre goes straight
            // and one at the rim leans by the full `angle`. The clamp keeps clear of 90 degrees,
            // where the tangent has no finite value.
            const float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
            dir = glm::normalize(glm::vec3(disc * spread, 1));
            break;
        }
        case EmitShape::Sphere: {
            // A uniform z with a uniform turn around it gives evenly spread directions. The cube
            // root below does the same for depth, so an eighth of the particles start within half
            // the radius.
            const float z = Random01() * 2 - 1, a = Random01() * two_pi, s = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {s * std::cos(a), s * std::sin(a), z};
            pos = dir * radius * std::cbrt(Random01());
            break;
        }
        case EmitShape::Box:
            pos = (glm::vec3(Random01(), Random01(), Random01()) - 0.5f) * boxSize;
            break;
        case EmitShape::Edge:
            pos = {(Random01() * 2 - 1) * radius, 0, 0};
            dir = {0, 1, 0};
            break;
    }
    Particle p;
    p.velocity = dir * Pick(startSpeed);
    p.position = pos;
    if (simulationSpace == SimulationSpace::World) {
        // w = 1 applies the object's translation to the point; w = 0 leaves it out of the
        // velocity, which still takes on rotation and scale.
        p.position = glm::vec3(world * glm::vec4(pos, 1));
        p.velocity = glm::vec3(world * glm::vec4(p.velocity, 0));
    }
    // One draw serves all channels, so the colour lies on the blend between the two ends.
    const float t = Random01();
    p.color = Color::Lerp(startColor.min, startColor.max, t).Vec();
    p.size = Pick(startSize);
    p.rotation = glm::radians(Pick(startRotation));
    p.age = 0;
    // Kept above zero because Collect divides age by life.
    p.life = std::max(1e-3f, Pick(startLifetime));
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what lives.
    glm::vec3 gravity(0, -9.81f * gravityModifier, 0);
    if (simulationSpace == SimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity) / transform().LossyScale();
    // Survivors are packed towards the front in their old order. `alive` never passes the element
    // being read, so nothing is overwritten before its turn.
    size_t alive = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.life) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        particles_[alive++] = p;
    }
    particles_.resize(alive);
    // A stopped system still ages and moves its particles above, but emits nothing.
    if (!playing_) return;

    const float before = time_;
    time_ += dt;
    // Negative time is the start delay running down. When a step crosses zero, only the part after
    // it emits: from -0.1 to 0.15 counts as 0.15 seconds.
    if (time_ < 0) return;
    const float from = std::max(before, 0.0f);
    const float scale = RenderSystem::ParticleScale();
    const glm::mat4 world = transform().LocalToWorld();
    auto emit = [&](int n) {
        for (int i = 0; i < n && static_cast<int>(particles_.size()) < Limit(); ++i) Spawn(world);
    };
    // Emission over the part of this step inside the cycle, then the bursts that fall in it.
    const float until = looping ? time_ : std::min(time_, duration);
    // The fraction is carried over so low rates are not lost: at 10 a second, a step of 0.25 gives
    // 2.5, so 2 are born and 0.5 waits. Births refused by the cap are dropped, not owed.
    emitCarry_ += rateOverTime * scale * std::max(0.0f, until - from);
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    emit(n);
    // Bursts added since Play get a count of zero here.
    burstsDone_.resize(bursts.size(), 0);
    for (size_t b = 0; b < bursts.size(); ++b) {
        const Burst& bu = bursts[b];
        // A loop, since one long step may cover several repeats. With time 1, interval 0.5 and 3
        // cycles, a burst fires at 1, 1.5 and 2. Repeats due after `duration` do not fire, and a
        // cycle count below 1 is taken as 1.
        while (burstsDone_[b] < std::max(1, bu.cycles)) {
            const float at = bu.time + static_cast<float>(burstsDone_[b]) * bu.interval;
            if (at > time_ || at > duration) break;
            const float count = Pick(bu.count) * scale;
            emit(static_cast<int>(std::round(count)));
            ++burstsDone_[b];
        }
    }
    if (time_ >= duration) {
        if (looping) {
            // Subtracting keeps the overrun: 5.1 with a duration of 5 continues at 0.1. Emission
            // for that 0.1 was already counted in this step, and the next one starts from there.
            time_ -= duration;
            burstsDone_.assign(bursts.size(), 0);
            // Bursts at the very start of the next cycle come with the next step.
        } else {
            playing_ = false;
        }
    }
}

Bounds ParticleSystem::WorldBounds() {
    Bounds b;
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::mat4& m = transform().LocalToWorld();
    float biggest = 0;
    for (const Particle& p : particles_) {
        // Local particles go through the object's current matrix and so follow it; world ones are
        // already in place.
        b.Encapsulate(local ? glm::vec3(m * glm::vec4(p.position, 1)) : p.position);
        biggest = std::max(biggest, p.size);
    }
    if (b.Empty()) return b;
    b.min -= glm::vec3(biggest);
    b.max += glm::vec3(biggest);
    return b;
}

void ParticleSystem::Collect(std::vector<DrawItem>& out, const Camera& camera) {
    if (particles_.empty()) return;
    const glm::vec3 right = camera.transform().Right(), up = camera.transform().Up();
    const glm::vec3 back = -camera.transform().Forward();
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::mat4& m = transform().LocalToWorld();
    // Averages the three scale axes into one factor; dividing by the square root of 3 makes a
    // uniform scale of 2 come out as 2.
    const float localScale = local ? glm::length(transform().LossyScale()) / 1.7320508f : 1.0f;
    Mesh& mesh = *mesh_;
    const size_t n = particles_.size();
    mesh.positions.resize(n * 4);
    mesh.uvs.resize(n * 4);
    mesh.colors.resize(n * 4);
    mesh.normals.assign(n * 4, back);
    mesh.indices.resize(n * 6);
    const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        const float t = p.age / p.life;
        glm::vec4 c = p.color;
        if (!colorOverLifetime.empty())
            c *= Sample(colorOverLifetime, t, [](Color a, Color b, float f) { return Color::Lerp(a, b, f); }).Vec();
        float size = p.size * localScale;
        if (!sizeOverLifetime.empty())
            size *= Sample(sizeOverLifetime, t, [](float a, float b, float f) { return a + (b - a) * f; });
        const glm::vec3 centre = local ? glm::vec3(m * glm::vec4(p.position, 1)) : p.position;
        // Half the quad's edge, turned by the particle's rotation. `r` and `u` are the camera's
        // right and up axes after that turn, and the corners run bottom left, top left, top right,
        // bottom right.
        const float cs = std::cos(p.rotation) * size * 0.5f, sn = std::sin(p.rotation) * size * 0.5f;
        const glm::vec3 r = right * cs + up * sn, u = up * cs - right * sn;
        glm::vec3* v = &mesh.positions[i * 4];
        v[0] = centre - r - u;
        v[1] = centre - r + u;
        v[2] = centre + r + u;
        v[3] = centre + r - u;
        glm::vec2* w = &mesh.uvs[i * 4];
        w[0] = {uv.x, uv.y};
        w[1] = {uv.x, uv.w};
        w[2] = {uv.z, uv.w};
        w[3] = {uv.z, uv.y};
        for (int k = 0; k < 4; ++k) mesh.colors[i * 4 + static_cast<size_t>(k)] = c;
        const auto base = static_cast<uint32_t>(i * 4);
        uint32_t* ix = &mesh.indices[i * 6];
        ix[0] = base;
        ix[1] = base + 1;
        ix[2] = base + 2;
        ix[3] = base;
        ix[4] = base + 2;
        ix[5] = base + 3;
    }
    mesh.MarkChanged();
    const Material* baseMat = materials.empty() || !materials[0] ? nullptr : materials[0].get();
    // Works on a copy, because the flags forced below must not change a material shared with other
    // renderers. The system's own `blend` counts only when no material is given, and a sprite's
    // texture wins over the material's.
    drawn_ = baseMat ? *baseMat : Material();
    if (!baseMat) drawn_.blend = blend;
    drawn_.lit = false;
    drawn_.vertexColors = true;
    drawn_.transparent = true;
    drawn_.doubleSided = true;
    if (sprite)
        drawn_.texture = sprite->texture;
    else if (!drawn_.texture)
        drawn_.texture = DotTexture();
    // The vertices are already in world space, hence the identity matrix. The item points at this
    // system's own mesh and material, which the next Collect overwrites.
    out.push_back({mesh_.get(), 0, &drawn_, glm::mat4(1), nullptr});
}

}  // namespace engine::render
