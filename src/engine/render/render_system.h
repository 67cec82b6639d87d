#pragma once
// The drawing of every frame: each enabled camera by depth, its visible renderers (culled by layer
// and by bounds), opaque things, then transparent ones back to front, then the picture's finish.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/engine.h"

namespace engine::render {

class Camera;
class Window;

enum class Quality { Low = 0, Normal = 1, High = 2 };

struct RenderStats {
    int cameras = 0, drawCalls = 0, batches = 0;
    int64_t triangles = 0;
};

class RenderSystem : public engine::System {
public:
    /// `window` null: draws only cameras with a render texture.
    explicit RenderSystem(Window* window);
    ~RenderSystem() override;
    static RenderSystem* Instance();

    void Draw(bool toScreen) override;
    void EndFrame() override;
    void Shutdown() override;

    /// Low 0: about a third of the particles; Normal 1: most of them; High 2: all of them and the
    /// finishing look (colour grading and vignette) on cameras that ask for it. The picture keeps its
    /// full size at every level: drawing smaller and scaling up costs more than it saves in software.
    static void SetQuality(int level);
    static int GetQuality();
    /// The share of particles that quality keeps.
    static float ParticleScale();

    /// Draws one camera now, into its target.
    void RenderCamera(Camera& camera);
    const RenderStats& Stats() const { return stats_; }

    /// The finishing look: saturation and contrast around mid-grey, a tint, and the vignette's strength.
    float saturation = 1.1f, contrast = 1.05f, vignette = 0.35f;
    glm::vec3 tint{1.0f, 0.98f, 0.95f};

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Window* window_;
    RenderStats stats_;
    bool drewScreen_ = false;
};

}  // namespace engine::render
