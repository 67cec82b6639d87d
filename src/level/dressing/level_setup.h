#pragma once
// A level's light, sky, background and clouds by its mood, its weather and thunder, and the props that
// the quality option shows. Also opens the level when it is entered and counts level starts.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/level_asset.h"
#include "core/settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "level/dressing/level_mood.h"

class PlayerScript;

/// How a scene without a level record is dressed (the viewing scenes of the kit): the tutorial dresses
/// as a dry Noon.
class LevelDressing {
public:
    LevelMoodType mood = LevelMoodType::Noon;
    std::array<bool, 3> allowedParticles{};
    bool storm = false;
    /// The quality option the scene is shown at (stored, as the options panel would).
    Quality quality = Quality::High;

    static void Describe(engine::Type<LevelDressing>& t) {
        t.Field("quality", &LevelDressing::quality);
        t.Field("mood", &LevelDressing::mood);
        t.Field("allowedParticles", &LevelDressing::allowedParticles);
        t.Field("storm", &LevelDressing::storm);
    }
};

class LevelSetup : public engine::Component {
public:
    engine::Ref<PlayerScript> player;
    engine::Ref<engine::Object> particlesParent;
    engine::Ref<engine::Object> cloudsParent, backgroundsParent, lightsParent;
    /// Where the clouds start and around which they wrap, in the clouds parent's space.
    static constexpr glm::vec3 referencePoint{150, 60, 260};
    /// A cloud further than this from the reference x goes back to the reference + (500, 0, 0).
    static constexpr float kCloudWrap = 1000, kCloudReturn = 500, kCloudSpacing = 620;
    /// Percent when set; a fraction once the level is dressed.
    float thunderChance = 30;
    engine::Ref<engine::widgets::Image> thunderImage;
    std::shared_ptr<engine::AudioClip> thunderSound;
    engine::Color fadeColor{1, 1, 1, 0};
    std::vector<engine::Ref<engine::render::ParticleSystem>> thundrParticles;
    /// Cloud drift factor; a storm drives them a quarter faster.
    float cloudSpeed = 1;
    std::vector<engine::Ref<engine::Object>> addClouds;
    std::vector<engine::Ref<engine::Object>> addedParticles;
    engine::Ref<engine::Object> trees, bushes, rocks, wallBricks, tents;
    LevelAsset* currentLevel = nullptr;
    std::optional<LevelMood> levelMood;
    /// Scenes without a level record (not the tutorial) dress by this.
    std::optional<LevelDressing> preview;

    engine::Object* ParticlesParent() const { return particlesParent.Get(); }
    bool ThunderAllowed() const { return thunderAllowed_; }
    /// Flashes may only resume where a storm was drawn at the start.
    void SetThunderAllowed(bool v);
    /// Shows the props and the weather by the quality option, and sets the drawing's quality.
    void SetQualityssets();
    /// One lightning flash.
    void Thunder();
    /// A storm started at the level's start (the level end may hold the flashes; a replay resumes them).
    bool Storming() const { return storming_; }
    /// The mood the level was dressed in.
    LevelMoodType Mood() const { return mood_; }

    /// The indices set in `allowed`, in order.
    static std::vector<int> AllowedIndices(const std::array<bool, 3>& allowed);

    static void Describe(engine::Type<LevelSetup>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame(float dt) override;

    bool thunderAllowed_ = false;

private:
    void Dress(LevelMoodType mood, const std::array<bool, 3>& allowed, bool storm, bool withWeather);
    /// Picks the weather particle among the allowed ones and creates it; true when it is rain.
    bool FindParticle(const std::array<bool, 3>& allowed);
    void MoveClouds(float dt);
    void FadeFlash(float realDt);

    LevelMoodType mood_ = LevelMoodType::Noon;
    bool storming_ = false;
};
