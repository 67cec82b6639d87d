#pragma once
// The intro camera of a level: it shows the level's title and flies from the level's end back to the
// spawn, then hands over to the camera rig. It also carries the level's camera buttons (ChangeCamera).
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class CameraController;
class PlayerScript;
class LevelAsset;

class TheCamera : public engine::Component {
public:
    engine::Ref<engine::widgets::Image> charImage;
    std::vector<std::shared_ptr<engine::render::Sprite>> charSprites;
    engine::Ref<CameraController> cameraRig;
    engine::Ref<PlayerScript> player;
    /// Units per game second.
    float ShowLevelCameraSpeed = 10;
    /// The level's title; its grandparent is the title panel.
    engine::Ref<engine::widgets::Label> LevelName;
    engine::Ref<engine::Object> deathPanel;
    glm::vec3 startPos{0}, endPos{0};
    int32_t CameraOptionsMax = 0;
    engine::Ref<engine::widgets::Label> indexText;
    /// y and z of the fly-over.
    glm::vec3 ShowLevelPosition{0};
    /// Degrees.
    glm::vec3 ShowLevelRotation{0};

    bool GoToEnd() const { return goToEnd; }
    void SetGoToEnd(bool v) { goToEnd = v; }
    /// Ends the fly-over at its next step (the skip control).
    void Skip() { goToEnd = true; }

    /// 0 applies the stored preset smoothly; 1 steps to the next preset and any other value to the
    /// previous one, at once, wrapping around.
    void ChangeCamera(int ratio);
    void EndShowLevel();

    /// The title of a level: "Tutorial" in the tutorial or below number 1, else "Level n" or "Bonus Level n".
    static std::string Title(const LevelAsset* level, bool tutorial);
    /// The preset index after a step: +1 for ratio 1, -1 for any other non-zero ratio, wrapping in 0..max.
    static int32_t Step(int32_t index, int ratio, int32_t max);
    /// Within 1.0 of the spawn's x, the fly-over is over; a camera already past it (a level's end marked
    /// left of its spawn) has nowhere to go either.
    static constexpr float kArrival = 1.0f;
    static bool Arrived(float cameraX, float spawnX);

    static void Describe(engine::Type<TheCamera>& t);

protected:
    void OnEnable() override;
    void OnFirstRun() override;

private:
    engine::Routine ShowLevel();
    bool goToEnd = false;
};
