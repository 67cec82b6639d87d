#pragma once
// Every scene change after the splash screens. Callers queue scenes; the loading scene "loadScene"
// takes the whole queue, loads it in the background with activation held back, shows the progress, a
// tip and a tinted background, then lets everything activate together. Requests made before the
// loading scene starts share one loading scene.
#include <memory>
#include <string>
#include <vector>

#include "core/asset_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class LevelAsset;

class LoadScript : public engine::Component {
public:
    struct SceneToLoad {
        std::string name;
        engine::LoadMode loadSceneMode = engine::LoadMode::Single;
    };

    static inline const std::string LOADSCENE_NAME = "loadScene";
    /// Where a request that cannot be met ends up.
    static inline const std::string MUNDO_NAME = "Mundo";
    /// Requests not yet taken by a loading scene.
    static inline std::vector<SceneToLoad> sceneNames;

    engine::Ref<engine::widgets::Label> message;
    std::shared_ptr<TextFile> textFile;
    engine::Ref<engine::widgets::Image> bg;
    engine::Ref<engine::widgets::Image> progressBar;
    /// The loads this loading scene started, in queue order.
    std::vector<std::shared_ptr<engine::AsyncOperation>> asyncLoad;
    /// Game-clock time at the start, for the log lines only.
    double timeSpent = 0;

    static void LoadScene(const std::string& sceneName, engine::LoadMode loadSceneMode = engine::LoadMode::Single);
    static void LoadScene(int sceneIndex, engine::LoadMode loadSceneMode = engine::LoadMode::Single);
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    /// "scenes/levels/Castle.yaml" gives "Castle": the text between the last '/' and the last '.'.
    static std::string GetSceneNameFromScenePath(const std::string& scenePath);
    /// The level's own scene and the shared "LevelBase", both added to the loading scene's place.
    static void LoadLevel(const LevelAsset& level);
    /// Sends the pending achievements first.
    static void LoadMundo();
    /// The tutorial's own scene (single) with the shared "LevelBase" beside it.
    static void LoadTutorial();
    /// A fresh tint for the loading background: any hue, clearly coloured, never grey or dark.
    static engine::Color RandomTint();

    static void Describe(engine::Type<LoadScript>& t);
    void OnFirstRun() override;

    /// Every load has gone as far as it can while held back.
    bool IsLoadDone() const;
    /// The fill of the bar: the mean progress of the loads.
    void UpdateProgressBar();

private:
    static void RequestLoadingScene();
    /// Starts a held-back load, or logs why the name cannot be loaded.
    bool StartLoad(const SceneToLoad& request);
    /// Loads the world map in place of requests that cannot be met; false when even that fails.
    bool FallBackToMundo(const char* why);
    engine::Routine Loading();
    double Elapsed() const;

    /// The loading scene asked for and not yet active: later requests join it.
    static inline std::shared_ptr<engine::AsyncOperation> s_pending;
    bool fellBack_ = false;
};
