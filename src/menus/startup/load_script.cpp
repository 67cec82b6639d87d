#include "menus/startup/load_script.h"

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
// The darkest a channel of the background's tint may be.
constexpr float kTintFloor = 90.0f / 255.0f;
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
    if (bg) {
        const float r = engine::Random::Range(kTintFloor, 1.0f);
        const float g = engine::Random::Range(kTintFloor, 1.0f);
        const float b = engine::Random::Range(kTintFloor, 1.0f);
        bg->color = engine::Color{r, g, b, 1};
    }
    StartRoutine(Loading());
    engine::Info("Finish Start || {}", Elapsed());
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
    // A single-mode scene replaces this one on activation, and this routine ends with it.
    while (!asyncLoad.front()->IsDone()) co_await engine::NextFrame{};
    engine::World::Current().UnloadSceneAsync(LOADSCENE_NAME);
    engine::Info("Finish Loading || {}", Elapsed());
}
