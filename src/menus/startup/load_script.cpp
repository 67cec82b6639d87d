#include "menus/startup/load_script.h"

#include <cmath>
#include <numeric>

#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/codec.h"
#include "engine/time/time.h"
#include "services/game_center_manager.h"

namespace {
// A load held back from activation stops here.
constexpr float kHeldBack = 0.9f;
// The background's tint: a colour of any hue, never so pale or so dull that it reads as grey, and
// bright enough that the tips stay legible over it.
constexpr float kTintSaturationMin = 0.35f, kTintSaturationMax = 0.6f;
constexpr float kTintValueMin = 0.85f;
}  // namespace

void LoadScript::Describe(engine::Type<LoadScript>& t) {
    t.Field("message", &LoadScript::message);
    t.Field("textFile", &LoadScript::textFile);
    t.Field("bg", &LoadScript::bg);
    t.Field("progressBar", &LoadScript::progressBar);
}

void LoadScript::LoadScene(const std::string& sceneName, engine::LoadMode loadSceneMode) {
    sceneNames.push_back({sceneName, loadSceneMode});
    RequestLoadingScene();
    engine::Info("Loading Scene || {}", sceneName);
}

void LoadScript::LoadScene(int sceneIndex, engine::LoadMode loadSceneMode) {
    LoadScene(GetSceneNameByBuildIndex(sceneIndex), loadSceneMode);
}

std::string LoadScript::GetSceneNameByBuildIndex(int buildIndex) {
    return GetSceneNameFromScenePath(engine::World::Current().ScenePathByBuildIndex(buildIndex));
}

std::string LoadScript::GetSceneNameFromScenePath(const std::string& scenePath) {
    const size_t slash = scenePath.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = scenePath.rfind('.');
    // A dot in a folder's name is no extension.
    if (dot == std::string::npos || dot < start) dot = scenePath.size();
    return scenePath.substr(start, dot - start);
}

void LoadScript::LoadLevel(const LevelAsset& level) {
    LoadScene(level.Scene().name(), engine::LoadMode::Additive);
    LoadScene("LevelBase", engine::LoadMode::Additive);
    RequestLoadingScene();
}

void LoadScript::LoadMundo() {
    GameCenterManager::Instance().ReportAchievements("");
    LoadScene(MUNDO_NAME);
}

void LoadScript::LoadTutorial() {
    WorldDatabase::SetCurrentLevel(nullptr);
    Ledgerwick::PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, 1);
    // The tutorial replaces every scene, and plays beside the shared part of every level.
    LoadScene("Tutorial");
    LoadScene("LevelBase", engine::LoadMode::Additive);
}

void LoadScript::RequestLoadingScene() {
    if (s_pending && !s_pending->IsDone()) return;
    s_pending = engine::World::Current().LoadSceneAsync(LOADSCENE_NAME, engine::LoadMode::Single);
}

void LoadScript::OnFirstRun() {
    engine::Time::SetTimeScale(1);
    timeSpent = engine::Time::GameTime();
    if (progressBar) progressBar->SetFillAmount(0);
    if (message && textFile) message->SetText(textFile->GetRandomLine());
    if (bg) bg->color = RandomTint();
    StartRoutine(Loading());
    engine::Info("Finish Start || {}", Elapsed());
}

engine::Color LoadScript::RandomTint() {
    const float hue = engine::Random::Range(0.0f, 6.0f);
    const float saturation = engine::Random::Range(kTintSaturationMin, kTintSaturationMax);
    const float value = engine::Random::Range(kTintValueMin, 1.0f);
    // Hue, saturation and value to red, green and blue: the strongest channel is the value, the weakest
    // the value less its saturation, and the third climbs between them across each sixth of the wheel.
    const float high = value, low = value * (1 - saturation);
    const float rise = low + (high - low) * (hue - std::floor(hue));
    const float fall = high - (high - low) * (hue - std::floor(hue));
    switch (static_cast<int>(hue) % 6) {
        case 0:
            return {high, rise, low, 1};
        case 1:
            return {fall, high, low, 1};
        case 2:
            return {low, high, rise, 1};
        case 3:
            return {low, fall, high, 1};
        case 4:
            return {rise, low, high, 1};
        default:
            return {high, low, fall, 1};
    }
}

double LoadScript::Elapsed() const { return engine::Time::GameTime() - timeSpent; }

bool LoadScript::StartLoad(const SceneToLoad& request) {
    engine::World& world = engine::World::Current();
    if (world.BuildIndexOf(request.name) < 0) {
        engine::Error("scene '{}' is not in the build (content/build.yaml); it is not loaded", request.name);
        return false;
    }
    auto op = world.LoadSceneAsync(request.name, request.loadSceneMode);
    op->allowSceneActivation = false;
    asyncLoad.push_back(std::move(op));
    return true;
}

bool LoadScript::IsLoadDone() const {
    for (auto& op : asyncLoad)
        if (op->Progress() < kHeldBack) return false;
    return true;
}

void LoadScript::UpdateProgressBar() {
    if (!progressBar || asyncLoad.empty()) return;
    const float sum = std::accumulate(asyncLoad.begin(), asyncLoad.end(), 0.0f,
                                      [](float s, const auto& op) { return s + op->Progress(); });
    progressBar->SetFillAmount(sum / static_cast<float>(asyncLoad.size()));
}

bool LoadScript::FallBackToMundo(const char* why) {
    if (fellBack_) {
        engine::Error("{}, and the world map cannot be loaded either", why);
        return false;
    }
    fellBack_ = true;
    engine::Error("{}; going to the world map", why);
    return StartLoad({MUNDO_NAME, engine::LoadMode::Single});
}

engine::Routine LoadScript::Loading() {
    engine::Info("Init Loading || {}", Elapsed());
    const std::vector<SceneToLoad> requests = std::move(sceneNames);
    sceneNames.clear();
    for (const auto& r : requests) StartLoad(r);
    // With nothing that can be loaded the player would be stuck here: the world map is the way out.
    if (asyncLoad.empty() && !FallBackToMundo(requests.empty() ? "the loading scene started with nothing queued"
                                                               : "no queued scene is in the build"))
        co_return;
    for (;;) {
        // A scene whose file cannot be built fails where it stands and would hold the rest back.
        std::erase_if(asyncLoad, [](const auto& op) { return op->Failed(); });
        if (asyncLoad.empty() && !FallBackToMundo("no queued scene could be built")) co_return;
        if (IsLoadDone()) break;
        UpdateProgressBar();
        co_await engine::EndOfFrame{};
    }
    if (progressBar) progressBar->SetFillAmount(1);
    for (auto& op : asyncLoad) op->allowSceneActivation = true;
    // This scene goes in the frame the loaded ones come in (a single-mode scene replaces it anyway),
    // and this routine ends with it.
    engine::Info("Finish Loading || {}", Elapsed());
    engine::World::Current().UnloadSceneAsync(LOADSCENE_NAME);
}
