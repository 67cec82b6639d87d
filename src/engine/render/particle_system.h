#pragma once
// Particles: dust, sparkles, confetti, fireworks, rain, snow, lightning. Each system simulates in
// game time and draws its particles as quads facing the camera, in one draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"

namespace engine::render {

/// A constant, or a random value between two: `5` or `[3, 6]`.
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float a, float b) : min(a), max(b) {}
};
/// A colour, or a random blend between two: `"#FFFFFF"` or `["#FF0000", "#00FF00"]`.
struct ColorRange {
    Color min = Color::White(), max = Color::White();
    ColorRange() = default;
    ColorRange(Color c) : min(c), max(c) {}
    ColorRange(Color a, Color b) : min(a), max(b) {}
};

enum class EmitShape { Cone, Sphere, Box, Edge };
enum class SimulationSpace { Local, World };

struct Burst {
    float time = 0;
    FloatRange count{10};
    int cycles = 1;
    float interval = 0.5f;
    static void Describe(engine::Type<Burst>& t);
};

class ParticleSystem : public Renderer {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    FloatRange startLifetime{5}, startSpeed{5}, startSize{1}, startRotation{0};
    ColorRange startColor;
    /// Times gravity's 9.81 downwards.
    float gravityModifier = 0;
    /// Particles a second while playing.
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    EmitShape shape = EmitShape::Cone;
    float angle = 25;  ///< degrees, of the cone
    float radius = 1;  ///< of the cone's base and the sphere; half the edge's length
    glm::vec3 boxSize{1};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// Colours evenly spaced over a particle's life, multiplying its start colour; empty: none.
    std::vector<Color> colorOverLifetime;
    /// Size factors evenly spaced over a particle's life; empty: none.
    std::vector<float> sizeOverLifetime;
    int maxParticles = 1000;
    /// A picture for each particle; none gives soft round dots.
    std::shared_ptr<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;
    /// 0: a different run each time; otherwise the same run every time.
    uint32_t seed = 0;

    static void Describe(engine::Type<ParticleSystem>& t);

    void Play();
    /// Stops emitting; the living particles run out their lives.
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// Stops and removes every particle.
    void StopAndClear() {
        Stop();
        Clear();
    }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Advances by `dt` seconds (the frame does this in game time).
    void Simulate(float dt);

    void OnEnable() override;
    void OnFrame(float dt) override;
    Bounds WorldBounds() override;
    void Collect(std::vector<DrawItem>& out, const Camera& camera) override;

private:
    struct Particle {
        glm::vec3 position, velocity;
        glm::vec4 color;
        float size, rotation, age, life;
    };
    float Random01();
    float Pick(const FloatRange& r) { return r.min + (r.max - r.min) * Random01(); }
    void Spawn(const glm::mat4& world);
    int Limit() const;

    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    Material drawn_;
    float time_ = 0, emitCarry_ = 0;
    std::vector<int> burstsDone_;
    uint32_t rng_ = 0;
    bool playing_ = false, started_ = false;
};

}  // namespace engine::render

namespace engine {
template <>
struct Codec<render::FloatRange> {
    static void Read(const YAML::Node& n, render::FloatRange& out, LoadContext& ctx);
};
template <>
struct Codec<render::ColorRange> {
    static void Read(const YAML::Node& n, render::ColorRange& out, LoadContext& ctx);
};
}  // namespace engine
