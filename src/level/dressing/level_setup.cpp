/*
 * Dresses a scene in stages. OnCreate takes the level record, opens it and reports the start.
 * OnFirstRun picks the mood from the record, the preview or a plain Noon, and Dress spawns
 * weather, light, background and clouds. OnFrame then drifts the clouds and runs the lightning, a
 * loop in which FadeFlash clears thunderAllowed_ and delays a call to Thunder, which sets it
 * again.
 */
#include "level/dressing/level_setup.h"

#include <algorithm>
#include <cmath>

#include "core/analytics.h"
#include "core/extension_methods.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/loader.h"
#include "engine/time/time.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"

namespace {

/// The flash fades as 8-bit colour does: each channel moves by a share of its distance, cut toward zero.
engine::Color Lerp32(engine::Color from, engine::Color to, float t) {
    // A frame longer than a second would otherwise carry the colour past its target.
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](float a, float b) {
        const float a8 = std::round(a * 255), b8 = std::round(b * 255);
        // An alpha of 255 fading to 0 with t = 0.016 gives 250.92, cut to 250. The cut also takes
        // the last step from 1 to exactly 0, which FadeFlash waits for; rounding would hold it at
        // 1.
        return std::trunc(a8 + (b8 - a8) * t) / 255.0f;
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

void Show(const engine::Ref<engine::Object>& o, bool show) {
    if (o) o->SetActive(show);
}

}  // namespace

void LevelSetup::Describe(engine::Type<LevelSetup>& t) {
    t.Field("particlesParent", &LevelSetup::particlesParent);
    t.Field("cloudsParent", &LevelSetup::cloudsParent);
    t.Field("backgroundsParent", &LevelSetup::backgroundsParent);
    t.Field("lightsParent", &LevelSetup::lightsParent);
    t.Field("thunderChance", &LevelSetup::thunderChance);
    t.Field("thunderImage", &LevelSetup::thunderImage);
    t.Field("thunderSound", &LevelSetup::thunderSound);
    t.Field("cloudSpeed", &LevelSetup::cloudSpeed);
    t.Field("trees", &LevelSetup::trees);
    t.Field("bushes", &LevelSetup::bushes);
    t.Field("rocks", &LevelSetup::rocks);
    t.Field("wallBricks", &LevelSetup::wallBricks);
    t.Field("tents", &LevelSetup::tents);
    t.Field("preview", &LevelSetup::preview);
    t.Operation("SetQualityssets", &LevelSetup::SetQualityssets);
    t.Operation("Thunder", &LevelSetup::Thunder);
}

std::vector<int> LevelSetup::AllowedIndices(const std::array<bool, 3>& allowed) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(allowed.size()); ++i)
        if (allowed[i]) out.push_back(i);
    return out;
}

void LevelSetup::OnCreate() {
    IngameManager* hub = IngameManager::Instance();
    const bool tutorial = hub && hub->isTutorial;
    // Stays null in the tutorial, which then reports zeros below and is dressed without weather.
    if (!tutorial) currentLevel = WorldDatabase::CurrentLevel();
    if (currentLevel) {
        // The saved state has to be read first, or the test below would judge the stage by stale
        // data. A negative stage marks a level not opened yet.
        currentLevel->LoadDataFromPrefs();
        if (currentLevel->StageComplete() < 0) {
            currentLevel->SetStageComplete(0);
            // The open state goes into the store and its file at once, so that a level reached by a paid
            // skip stays open however the run ends.
            currentLevel->SaveDataToPrefs();
            Ledgerwick::PlayerPrefs::Save();
        }
    }
    engine::Info("{}", WorldDatabase::CurrentData().ToString());
    const LevelAsset* l = currentLevel;
    Analytics::StageEvent(l ? l->ParentWorld() : 0, l ? l->ParentCharacter() : 0, l ? l->ParentChapter() : 0,
                          l ? l->Id() : 0, Analytics::StageEventType::Status, Analytics::Value(int64_t{0}));
    // White with no alpha: a white flash keeps its colour and only turns transparent.
    fadeColor = {1, 1, 1, 0};
    // Goes up by one per start, the tutorial included; it does not measure time.
    PrefKeys::SetTotalTimePlayed(PrefKeys::TotalTimePlayed() + 1);
}

void LevelSetup::OnFirstRun() {
    player = PlayerScript::Instance();
    IngameManager* hub = IngameManager::Instance();
    const bool tutorial = hub && hub->isTutorial;
    if (currentLevel)
        Dress(currentLevel->LevelMood(), currentLevel->AllowedParticles(), currentLevel->Storm(), true);
    else if (preview && !tutorial) {
        // Stored before SetQualityssets runs below, which reads the option back.
        Settings::SetQualityOption(preview->quality);
        Dress(preview->mood, preview->allowedParticles, preview->storm, true);
    } else
        Dress(LevelMoodType::Noon, {}, false, false);
    // Comes after Dress, since it shows or hides the props and weather that Dress has just
    // gathered.
    SetQualityssets();
}

void LevelSetup::Dress(LevelMoodType mood, const std::array<bool, 3>& allowed, bool storm, bool withWeather) {
    const GameplayData* data = GameplayDataInfo::Instance();
    mood_ = mood;
    // The weather is drawn before the mood is resolved, because rain decides the clouds.
    // FindParticle also spawns the particle, so without weather it must not be called at all.
    const bool raining = withWeather && FindParticle(allowed);
    levelMood.emplace(mood, raining, data);

    if (levelMood->Light()) engine::SceneLoader::Spawn(levelMood->Light(), lightsParent.Get());
    if (levelMood->Background()) {
        engine::Object* background = engine::SceneLoader::Spawn(levelMood->Background(), backgroundsParent.Get());
        // A background brings its own props, grouped by kind, unless the scene names others.
        if (background) {
            auto take = [background](engine::Ref<engine::Object>& field, const char* name) {
                if (!field)
                    if (engine::Object* o = background->Find(name)) field = o;
            };
            take(trees, "Trees");
            take(bushes, "Bushes");
            take(rocks, "Rocks");
            take(wallBricks, "WallBricks");
            take(tents, "Tents");
        }
    }
    if (levelMood->Clouds())
        for (int i = 0; i < 3; ++i)
            if (engine::Object* cloud = engine::SceneLoader::Spawn(levelMood->Clouds(), cloudsParent.Get())) {
                // The clouds start at x = 150, -470 and -1090. The third is 1240 from the
                // reference, beyond kCloudWrap, so the first MoveClouds sets it to x = 650.
                cloud->transform().SetLocalPosition(referencePoint - glm::vec3(kCloudSpacing * i, 0, 0));
                addClouds.emplace_back(cloud);
            }

    if (!withWeather) return;
    // Changed in place, 30 to 0.3, so Dress may run with weather only once; a second run would
    // make it 0.003.
    thunderChance *= 0.01f;
    if (mood == LevelMoodType::Night && storm && engine::Random::Value() <= thunderChance) {
        // Set whether or not a thunder template exists: without bolts, a storm still has its flash
        // and sound.
        storming_ = true;
        thunderAllowed_ = true;
        cloudSpeed *= 1.25f;
        if (data && data->Thunder)
            if (engine::Object* thunder = engine::SceneLoader::Spawn(data->Thunder, particlesParent.Get()))
                for (auto* p : thunder->GetAllInChildren<engine::render::ParticleSystem>(true))
                    thundrParticles.emplace_back(p);
    }
}

bool LevelSetup::FindParticle(const std::array<bool, 3>& allowed) {
    const std::vector<int> indices = AllowedIndices(allowed);
    if (indices.empty()) return false;
    // The upper bound of Range is left out, so the size is a valid limit for an index.
    const int picked =
        indices.size() == 1 ? indices[0] : indices[engine::Random::Range(0, static_cast<int>(indices.size()))];
    const GameplayData* data = GameplayDataInfo::Instance();
    if (data && data->Particles[picked])
        if (engine::Object* p = engine::SceneLoader::Spawn(data->Particles[picked], particlesParent.Get()))
            addedParticles.emplace_back(p);
    // Index 1 is the rain. The answer holds even if nothing was spawned, so the clouds match the
    // pick.
    return picked == 1;
}

void LevelSetup::OnFrame(float dt) {
    MoveClouds(dt);
    // Uses unscaled time, so a flash fades at the same pace when game time is slowed.
    if (mood_ == LevelMoodType::Night) FadeFlash(engine::Time::UnscaledDeltaTime());
}

void LevelSetup::MoveClouds(float dt) {
    for (auto& ref : addClouds) {
        engine::Object* cloud = ref.Get();
        if (!cloud) continue;
        glm::vec3 p = cloud->transform().LocalPosition() + glm::vec3(-2.5f * cloudSpeed * dt, 0, 0);
        // A cloud drifts from +500 to -1000 around the reference, 1500 units; at cloudSpeed 1 that
        // is 2.5 a second, or 600 seconds a round.
        if (std::fabs(p.x - referencePoint.x) > kCloudWrap) p = referencePoint + glm::vec3(kCloudReturn, 0, 0);
        cloud->transform().SetLocalPosition(p);
    }
}

void LevelSetup::FadeFlash(float realDt) {
    if (!thunderImage) return;
    engine::Color c = thunderImage->color;
    if (c.a > 0) {
        thunderImage->color = Lerp32(c, fadeColor, realDt);
    } else if (thunderAllowed_) {
        // Cleared before the delayed call is set up, or each following frame would schedule
        // another Thunder. The delay is a whole number of seconds, 2 to 9.
        thunderAllowed_ = false;
        ExtensionMethods::Invoke(
            *this, [this] { Thunder(); }, static_cast<float>(engine::Random::Range(2, 10)));
    }
}

void LevelSetup::SetThunderAllowed(bool v) { thunderAllowed_ = v && storming_; }

void LevelSetup::Thunder() {
    thunderAllowed_ = true;
    if (SoundManager* hub = SoundManager::instance.Get(); hub && thunderSound) hub->PlaySingle(thunderSound, true);
    if (thunderImage) thunderImage->color = engine::Color::White();
    // Bolts whose object is gone are dropped first, so the draw below picks among usable ones.
    std::vector<engine::render::ParticleSystem*> live;
    for (auto& p : thundrParticles)
        if (p) live.push_back(p.Get());
    if (live.empty()) return;
    engine::render::ParticleSystem* bolt = live[engine::Random::Range(0, static_cast<int>(live.size()))];
    glm::vec3 at = player            ? player->transform().Position()
                   : particlesParent ? particlesParent->transform().Position()
                                     : glm::vec3(0);
    // Around a player at x = 40 and z = 0, the bolt lands at x 25 to 54 and z 100 to 199. Its
    // height is 1 to 15 in the world, whatever the player's own.
    at = {at.x - 15 + engine::Random::Range(0, 30), static_cast<float>(engine::Random::Range(1, 16)),
          at.z + 100 + engine::Random::Range(0, 100)};
    bolt->transform().SetPosition(at);
    bolt->Play();
}

void LevelSetup::SetQualityssets() {
    // The tests below lean on the numeric order of Quality: bushes, rocks and weather need 1,
    // bricks, tents and post-processing need 2. At 0 the rain is hidden, but the clouds chosen for
    // it stay.
    const int q = static_cast<int>(Settings::QualityOption());
    Show(trees, q >= 0);
    Show(bushes, q > 0);
    Show(rocks, q > 0);
    for (auto& p : addedParticles) Show(p, q > 0);
    Show(wallBricks, q > 1);
    Show(tents, q > 1);
    for (engine::render::Camera* cam : engine::render::Camera::All()) cam->postProcessing = q == 2;
    engine::render::RenderSystem::SetQuality(q);
}
