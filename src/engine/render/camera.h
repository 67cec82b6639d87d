#pragma once
// Cameras: what part of the world is drawn, from where, into which part of the screen or into a
// render texture. Left-handed: a camera looks along its object's +z.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine::render {

class RenderTexture;

enum class Projection { Perspective, Orthographic };
/// What is behind everything: a plain colour, a vertical gradient from `skyBottom` to `skyTop`, the
/// previous camera's picture with its depth cleared, or nothing at all.
enum class ClearMode { Color, Sky, Depth, Nothing };

struct Ray {
    glm::vec3 origin{0}, direction{0, 0, 1};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public engine::Component {
public:
    ~Camera() override;
    Projection projection = Projection::Perspective;
    float fieldOfView = 60;      ///< vertical, degrees
    float orthographicSize = 5;  ///< half the height seen, in units
    float nearClip = 0.3f, farClip = 1000;
    ClearMode clear = ClearMode::Color;
    Color background{0.19f, 0.3f, 0.47f, 1};
    Color skyTop{0.35f, 0.6f, 0.95f, 1}, skyBottom{0.85f, 0.93f, 1.0f, 1};
    /// Lower draws first.
    float depth = 0;
    /// Layers drawn: bit n for layer n.
    uint32_t cullingMask = 0xffffffffu;
    /// The part of the target drawn into, in 0..1: x, y from the bottom left, width, height.
    glm::vec4 rect{0, 0, 1, 1};
    /// Draws into this instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Colour grading and vignette after the scene, when the quality allows it.
    bool postProcessing = false;

    static void Describe(engine::Type<Camera>& t);

    /// The enabled camera tagged "MainCamera", else the first enabled one that draws to the screen.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    /// Pixels of the target this camera covers.
    glm::ivec4 PixelRect() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// From a pixel of the target (bottom-left origin) into the world.
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    /// x, y in pixels of the target, z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// A pixel (x, y) at a distance z in front of the camera, into the world.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

    /// Draws this camera once now, into its target texture (pictures of the scene).
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    bool listed_ = false;
};

/// The one directional light: its object's forward is the way the light travels.
class Light : public engine::Component {
public:
    ~Light() override;
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1;

    static void Describe(engine::Type<Light>& t);
    /// The enabled light, or null.
    static Light* Main();
    glm::vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The scene's ambient light and fog; the active scene's settings apply.
class RenderSettings : public engine::Component {
public:
    ~RenderSettings() override;
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    bool fog = false;
    Color fogColor{0.8f, 0.85f, 0.9f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 20, fogEnd = 120, fogDensity = 0.01f;

    static void Describe(engine::Type<RenderSettings>& t);
    /// The settings of the active scene, else any enabled ones, else null.
    static RenderSettings* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
