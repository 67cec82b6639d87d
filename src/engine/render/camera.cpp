/*
 * Implements cameras, the directional light and the render settings, which share one scheme: each
 * enabled component sits in a list for its type, and Main or Current picks from that list. A
 * camera derives its pixel rectangle from its target, its aspect from the rectangle and its
 * projection from the aspect. The conversions between pixels and world points build on those same
 * steps, so they agree with one another.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine::render {
namespace {
// Each T gets its own list, created on first use. It holds plain pointers and owns nothing, so a
// component has to leave it before it dies.
template <class T>
std::vector<T*>& ListOf() {
    static std::vector<T*> list;
    return list;
}
template <class T>
void Unlist(T* t) {
    auto& l = ListOf<T>();
    l.erase(std::remove(l.begin(), l.end(), t), l.end());
}
// Removing first keeps an entry unique and moves a component that is enabled again to the end,
// which matters to Light::Main and the fallback in RenderSettings::Current.
template <class T>
void Enlist(T* t) {
    Unlist(t);
    ListOf<T>().push_back(t);
}
}  // namespace

void Camera::Describe(engine::Type<Camera>& t) {
    t.Field("projection", &Camera::projection);
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("nearClip", &Camera::nearClip);
    t.Field("farClip", &Camera::farClip);
    t.Field("clear", &Camera::clear);
    t.Field("background", &Camera::background);
    t.Field("skyTop", &Camera::skyTop);
    t.Field("skyBottom", &Camera::skyBottom);
    t.Field("depth", &Camera::depth);
    t.Custom("cullingMask", [](Camera& c, const YAML::Node& n, LoadContext& ctx) {
        // A list of layer numbers, or the bits as one number.
        const YAML::Node v = ctx.Resolve(n);
        if (v.IsSequence()) {
            std::vector<int> layers;
            ReadValue(v, layers, ctx);
            // Cleared first, so the list replaces the default of all layers. Layers 0 and 3 give 1
            // | 8 = 9.
            c.cullingMask = 0;
            for (int l : layers) {
                if (l < 0 || l > 31) ctx.Fail("expected layers from 0 to 31");
                c.cullingMask |= 1u << l;
            }
        } else {
            // Read as 64 bits so that a mask with bit 31 set fits as a positive number; -1 also
            // works and becomes all 32 bits.
            int64_t bits = 0;
            ReadValue(v, bits, ctx);
            c.cullingMask = static_cast<uint32_t>(bits);
        }
    });
    t.Field("rect", &Camera::rect);
    t.Custom("targetSize", [](Camera& c, const YAML::Node& n, LoadContext& ctx) {
        glm::vec2 size;
        ReadValue(n, size, ctx);
        // Checked before the cast, which drops fractions: 256.7 becomes 256, and a size below 1
        // would become 0.
        if (size.x < 1 || size.y < 1) ctx.Fail("expected a width and height of at least 1 pixel");
        c.targetTexture = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    });
    t.Field("postProcessing", &Camera::postProcessing);
}

Camera::~Camera() { Unlist(); }
void Camera::OnEnable() {
    Enlist(this);
    listed_ = true;
}
void Camera::OnDisable() { Unlist(); }
void Camera::Unlist() {
    // The flag spares the destructor a second search after OnDisable. The qualified name is needed
    // because the member function hides the free one.
    if (listed_) render::Unlist(this);
    listed_ = false;
}

const std::vector<Camera*>& Camera::All() { return ListOf<Camera>(); }

// A tagged camera is returned even if it draws into a texture; the fallback passes over such
// cameras. Ties go to the one enabled first.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : ListOf<Camera>()) {
        if (c->object().CompareTag("MainCamera")) return c;
        if (!first && !c->targetTexture) first = c;
    }
    return first;
}

glm::ivec4 Camera::PixelRect() const {
    const int w = targetTexture ? targetTexture->Width() : Screen::Width();
    const int h = targetTexture ? targetTexture->Height() : Screen::Height();
    // Rounds both edges rather than the size, so neighbouring cameras meet without a gap or
    // overlap. On a target 101 pixels wide, the left half covers 0 to 51 and the right half starts
    // at 51 with width 50.
    const int x0 = static_cast<int>(std::round(rect.x * static_cast<float>(w)));
    const int y0 = static_cast<int>(std::round(rect.y * static_cast<float>(h)));
    const int x1 = static_cast<int>(std::round((rect.x + rect.z) * static_cast<float>(w)));
    const int y1 = static_cast<int>(std::round((rect.y + rect.w) * static_cast<float>(h)));
    // At least one pixel each way, which also keeps Aspect and the pixel conversions from dividing
    // by zero.
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

float Camera::Aspect() const {
    const glm::ivec4 r = PixelRect();
    return static_cast<float>(r.z) / static_cast<float>(r.w);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 p = t.Position();
    return glm::lookAtLH(p, p + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float a = Aspect();
    // The aspect widens only the horizontal extent: size 5 at aspect 2 shows 10 units up and 20
    // across.
    if (projection == Projection::Orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                               nearClip, farClip);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    const glm::ivec4 r = PixelRect();
    // Maps the camera's rectangle to -1..1. In a rectangle 800 wide starting at 0, pixel 400 gives
    // 0 and pixel 600 gives 0.5.
    const glm::vec2 ndc((pixel.x - static_cast<float>(r.x)) / static_cast<float>(r.z) * 2.0f - 1.0f,
                        (pixel.y - static_cast<float>(r.y)) / static_cast<float>(r.w) * 2.0f - 1.0f);
    const glm::mat4 inv = glm::inverse(ViewProjection());
    // Takes the same pixel on the near plane (-1) and the far plane (1); these depths must match
    // the _NO projections above. The ray therefore starts on the near plane, not at the camera.
    glm::vec4 a = inv * glm::vec4(ndc, -1, 1), b = inv * glm::vec4(ndc, 1, 1);
    a /= a.w;
    b /= b.w;
    return {glm::vec3(a), glm::normalize(glm::vec3(b - a))};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::ivec4 r = PixelRect();
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    const float z = (ViewMatrix() * glm::vec4(world, 1)).z;
    // In perspective, w reaches zero in the plane through the camera, where no pixel exists; the
    // depth is still returned.
    if (std::abs(clip.w) < 1e-8f) return {0, 0, z};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {static_cast<float>(r.x) + (ndc.x + 1) * 0.5f * static_cast<float>(r.z),
            static_cast<float>(r.y) + (ndc.y + 1) * 0.5f * static_cast<float>(r.w), z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    // Orthographic rays are parallel, so the point is built directly from the camera's axes, with
    // z counted from the camera's position.
    if (projection == Projection::Orthographic) {
        const glm::ivec4 r = PixelRect();
        const glm::vec2 ndc((screen.x - static_cast<float>(r.x)) / static_cast<float>(r.z) * 2.0f - 1.0f,
                            (screen.y - static_cast<float>(r.y)) / static_cast<float>(r.w) * 2.0f - 1.0f);
        const Transform& t = transform();
        return t.Position() + t.Right() * ndc.x * orthographicSize * Aspect() + t.Up() * ndc.y * orthographicSize +
               t.Forward() * screen.z;
    }
    const Ray ray = ScreenPointToRay({screen.x, screen.y});
    // z counts along the view axis, not along the ray.
    const float along = glm::dot(ray.direction, transform().Forward());
    // Subtracts the depth the ray already has at its origin, then stretches the rest by the slant.
    // For z = 10.3, an origin at depth 0.3 and along = 0.8, the distance is 10 / 0.8 = 12.5.
    return ray.origin +
           ray.direction * ((screen.z - glm::dot(ray.origin - transform().Position(), transform().Forward())) /
                            std::max(along, 1e-6f));
}

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::Instance()) rs->RenderCamera(*this);
}

// ---- Light ----

Light::~Light() { Unlist(this); }
void Light::Describe(engine::Type<Light>& t) {
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
}
// With several enabled lights, the one enabled last wins.
Light* Light::Main() { return ListOf<Light>().empty() ? nullptr : ListOf<Light>().back(); }
glm::vec3 Light::Direction() const { return transform().Forward(); }
void Light::OnEnable() { Enlist(this); }
void Light::OnDisable() { Unlist(this); }

// ---- RenderSettings ----

RenderSettings::~RenderSettings() { Unlist(this); }
void RenderSettings::Describe(engine::Type<RenderSettings>& t) {
    t.Field("ambient", &RenderSettings::ambient);
    t.Field("fog", &RenderSettings::fog);
    t.Field("fogColor", &RenderSettings::fogColor);
    t.Field("fogMode", &RenderSettings::fogMode);
    t.Field("fogStart", &RenderSettings::fogStart);
    t.Field("fogEnd", &RenderSettings::fogEnd);
    t.Field("fogDensity", &RenderSettings::fogDensity);
}
RenderSettings* RenderSettings::Current() {
    auto& l = ListOf<RenderSettings>();
    if (l.empty()) return nullptr;
    Scene* active = World::Current().ActiveScene();
    for (RenderSettings* s : l)
        if (s->object().GetScene() == active) return s;
    // No settings belong to the active scene, so the ones enabled last apply.
    return l.back();
}
void RenderSettings::OnEnable() { Enlist(this); }
void RenderSettings::OnDisable() { Unlist(this); }

}  // namespace engine::render
