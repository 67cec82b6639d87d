#pragma once
// Developer panels: small tools for trying parts of the game on a device. Normal play never reaches
// them; they stand only in the scene "Developer", whose buttons they answer.
#include <memory>
#include <string>

#include "core/asset_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "platform/cloud_saves.h"

class LogViewer;

/// The save store and the platform's saved games.
class PrefsTest : public engine::Component {
public:
    engine::Ref<engine::Object> window;
    engine::Ref<engine::widgets::Label> prefsPathTxt, resultsTxt, saveOutput;
    /// The saved game last fetched.
    platform::SavedGameMeta LoadData;

    void RegisterPref(std::string type);
    void GetPref(std::string type);
    void DeleteAll();
    void Flush();
    void Save();
    void Fetch();
    void Load();
    void OpenClose();
    void ClearResults();

    static constexpr const char* kSavedGame = "savedgame";
    static void Describe(engine::Type<PrefsTest>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Result(const std::string& text);
    void Result(const std::string& text, engine::Color color);
};

/// Switches the console log off or on when created; five fingers (or the mouse button) held for more
/// than two seconds in all switch it on and bring up the log viewer, its window closed.
class PreventLogger : public engine::Component {
public:
    bool disableLogs = false;
    float touchTime = 0;
    engine::Ref<LogViewer> logViewer;

    static constexpr float kHold = 2;
    static void Describe(engine::Type<PreventLogger>& t);

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;
};

/// Post-processing switches (labels only), a test notification, a sample dialog and a level loader.
class TestScript : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> anti, depth, mBlur, blo, colorG;
    engine::Ref<engine::widgets::TextInput> pushScheduleTime;
    static inline bool antialiasing = true, depthOfField = true, motionBlur = true, bloom = true, colorGrading = true;

    void Antialiasing();
    void DepthOfField();
    void MotionBlur();
    void Bloom();
    void ColorGrading();
    void UpdatePostProcessing();
    void TestPush();
    void PushCancel();
    void PopUpPush();
    void PopUpBonus();
    /// Loads level `id` of the Knight's first chapter, with the developer's input counter.
    void GetLevelAsset(int32_t id);
    void NextLevel();

    static void Describe(engine::Type<TestScript>& t);

protected:
    void OnFirstRun() override { UpdatePostProcessing(); }
};

class VersionScript : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> txt;
    /// A text record whose first line is the version.
    std::shared_ptr<TextFile> version;

    static void Describe(engine::Type<VersionScript>& t);

protected:
    void OnFirstRun() override;
};

/// An on-screen list of the drawing quality levels, one button each.
class ChangeQuality : public engine::Component {
public:
    static void Describe(engine::Type<ChangeQuality>&) {}
    /// A button's height for `levels` levels on a screen `screenHeight` high.
    static float ButtonHeight(int screenHeight, int levels);

protected:
    void OnImmediateDraw() override;
};

/// Buttons that play each kind of ad.
class AdsButtonHandler : public engine::Component {
public:
    void Intertitial();
    void VideoIntertitial();
    void RewardedVideo();
    void RewardedVideo(int32_t qtd);
    void DebugMediation() {}

    static void Describe(engine::Type<AdsButtonHandler>& t);
};

/// A keyboard aid in a level: C returns to the flag for free, R starts the attempt again, and the
/// arrows count the presses.
class InputCounter : public engine::Component {
public:
    float count = 0;
    engine::Ref<engine::widgets::Label> countText;

    static void Describe(engine::Type<InputCounter>& t);

protected:
    void OnFrame(float dt) override;
};
