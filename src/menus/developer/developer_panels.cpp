/*
 * Gives developers hands-on tools for saves, logging, notifications, dialogs, ads, drawing quality
 * and level loading. Operations registered in Describe are what the scene's buttons call. The save
 * panel runs as a chain: enabling it fetches the list of cloud saves, loads the first and compares
 * its bytes with the local data. Loading a test level crosses scenes, so a flag and a scene
 * listener carry the request over to PlaceInputCounter, which puts an InputCounter beside the
 * level's ScriptButton.
 */
#include "menus/developer/developer_panels.h"

#include <fmt/format.h>

#include <charconv>

#include "core/player_prefs.h"
#include "core/world_database.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/rect_transform.h"
#include "level/hub/ingame_manager.h"
#include "level/run/script_button.h"
#include "menus/startup/load_script.h"
#include "platform/push_service.h"
#include "services/ad_script.h"
#include "services/push_consent.h"
#include "ui/log_viewer.h"
#include "ui/pop_up.h"

using Ledgerwick::PlayerPrefs;

// ---- PrefsTest ----

void PrefsTest::Describe(engine::Type<PrefsTest>& t) {
    t.Field("window", &PrefsTest::window).Field("prefsPathTxt", &PrefsTest::prefsPathTxt);
    t.Field("resultsTxt", &PrefsTest::resultsTxt).Field("saveOutput", &PrefsTest::saveOutput);
    t.Operation("RegisterPref", &PrefsTest::RegisterPref).Operation("GetPref", &PrefsTest::GetPref);
    t.Operation("DeleteAll", &PrefsTest::DeleteAll).Operation("Flush", &PrefsTest::Flush);
    t.Operation("Save", &PrefsTest::Save).Operation("Fetch", &PrefsTest::Fetch).Operation("Load", &PrefsTest::Load);
    t.Operation("OpenClose", &PrefsTest::OpenClose).Operation("ClearResults", &PrefsTest::ClearResults);
}

void PrefsTest::OnCreate() {
    const std::string path = engine::Folders::Data() + "/SaveData";
    if (prefsPathTxt) prefsPathTxt->SetText(path);
    engine::Info("{}", path);
}

// Each time the panel is enabled the whole chain starts: Fetch, then Load if a save was found,
// then the comparison.
void PrefsTest::OnEnable() { Fetch(); }

void PrefsTest::Result(const std::string& text) {
    if (!resultsTxt) return;
    // The latest few lines: the panel has room for no more.
    constexpr int kShown = 4;
    std::string all = resultsTxt->Text().empty() ? text : resultsTxt->Text() + "\n" + text;
    int lines = 1;
    for (char c : all) lines += c == '\n';
    while (lines-- > kShown) all.erase(0, all.find('\n') + 1);
    resultsTxt->SetText(all);
}

// The color belongs to the whole label, so earlier lines change with it, and later plain results
// keep it until ClearResults sets black again.
void PrefsTest::Result(const std::string& text, engine::Color color) {
    Result(text);
    if (resultsTxt) resultsTxt->color = color;
}

// Each sample value differs from the default that GetPref passes, which is how GetPref tells a
// stored sample from a missing one.
void PrefsTest::RegisterPref(std::string type) {
    if (type == "string") {
        PlayerPrefs::SetString("StringTest", "testValue");
        Result("String added!");
    } else if (type == "float") {
        PlayerPrefs::SetFloat("FloatTest", 123.321f);
        Result("Float added!");
    } else if (type == "int") {
        PlayerPrefs::SetInt("IntegerTest", 123);
        Result("Integer added!");
    } else if (type == "bool") {
        PlayerPrefs::SetBool("BooleanTest", true);
        Result("Boolean added!");
    } else {
        Result("ERROR!!! Nothing registered!");
    }
}

// A value equal to the default counts as missing: a stored 0, false or empty string reports
// nothing found, as does an unknown type name.
void PrefsTest::GetPref(std::string type) {
    std::string shown;
    if (type == "string") {
        const std::string v = PlayerPrefs::GetString("StringTest", "");
        if (!v.empty()) shown = "StringTest = " + v;
    } else if (type == "float") {
        const float v = PlayerPrefs::GetFloat("FloatTest", 0);
        if (v != 0) shown = fmt::format("FloatTest = {}", v);
    } else if (type == "int") {
        const int32_t v = PlayerPrefs::GetInt("IntegerTest", 0);
        if (v != 0) shown = fmt::format("IntegerTest = {}", v);
    } else if (type == "bool") {
        if (PlayerPrefs::GetBool("BooleanTest", false)) shown = "BooleanTest = True";
    }
    Result(shown.empty() ? "ERROR!!! Nothing found!" : shown);
}

void PrefsTest::DeleteAll() {
    PlayerPrefs::DeleteAll();
    ClearResults();
    Result("Deleted All Prefs!");
}

void PrefsTest::Flush() {
    PlayerPrefs::Flush();
    Save();
    ClearResults();
    Result("Flush done!");
}

void PrefsTest::Save() {
    // The answer may come after the panel is gone, so the callback holds a Ref and asks it again;
    // the log line is written either way.
    engine::Ref<PrefsTest> self(this);
    platform::CloudSaves::Save(kSavedGame, PlayerPrefs::SaveData(), [self](bool ok, const std::string& error) {
        const std::string text = ok ? std::string("Saved") : "Failed: " + error;
        engine::Info("{}", text);
        if (PrefsTest* p = self.Get()) p->Result(text);
    });
}

void PrefsTest::Fetch() {
    engine::Ref<PrefsTest> self(this);
    platform::CloudSaves::Fetch(
        [self](bool ok, const std::string& error, const std::vector<platform::SavedGameMeta>& games) {
            PrefsTest* p = self.Get();
            if (!p) return;
            if (!ok) {
                p->Result("Failed: " + error);
                return;
            }
            p->Result(fmt::format("{} saves loaded", games.size()));
            if (games.empty()) return;
            // Load reads LoadData, so the entry has to be stored first. Only the front of the list
            // is tried.
            p->LoadData = games.front();
            p->Load();
            p->Result("Loading data...");
        });
}

void PrefsTest::Load() {
    engine::Ref<PrefsTest> self(this);
    platform::CloudSaves::Load(LoadData, [self](bool ok, const std::string& error, const std::string& bytes) {
        PrefsTest* p = self.Get();
        if (!p) return;
        if (!ok) {
            p->Result("Failed: " + error);
            return;
        }
        p->Result(fmt::format("Data loaded. data Length: {}", bytes.size()));
        if (p->saveOutput) p->saveOutput->SetText(bytes);
        // The cloud bytes are compared with the local data as it is now, so a preference changed
        // since the last Save can make them differ. Blue text says that they came out equal, red
        // that they came out different.
        if (bytes == PlayerPrefs::SaveData())
            p->Result("Ficou igual! :D", engine::Color{0.16f, 0.44f, 0.86f, 1});
        else
            p->Result("Ficou diferente! :(", engine::Color{0.75f, 0.22f, 0.17f, 1});
    });
}

void PrefsTest::OpenClose() {
    if (window) window->SetActive(!window->ActiveSelf());
}

void PrefsTest::ClearResults() {
    if (!resultsTxt) return;
    resultsTxt->SetText("");
    resultsTxt->color = engine::Color{0, 0, 0, 1};
}

// ---- PreventLogger ----

void PreventLogger::Describe(engine::Type<PreventLogger>& t) {
    t.Field("disableLogs", &PreventLogger::disableLogs).Field("logViewer", &PreventLogger::logViewer);
}

void PreventLogger::OnCreate() {
    engine::SetLogPrinting(!disableLogs);
    engine::Info("Disable logs {}", disableLogs ? "True" : "False");
}

// touchTime is not set back between holds, so they add up: 1.2 seconds and later 0.9 make 2.1,
// which passes kHold. From then on printing is switched on again each frame, which overrides
// disableLogs.
void PreventLogger::OnFrame(float dt) {
    // The primary pointer is finger 0: the mouse's left button, or a first finger.
    bool primary = false;
    for (const auto& touch : engine::Input::Touches()) primary = primary || touch.fingerId == 0;
    if (engine::Input::TouchCount() >= 5 || primary) touchTime += dt;
    if (touchTime <= kHold) return;
    engine::SetLogPrinting(true);
    // The viewer comes up with its window closed once; closing it again every frame would leave the
    // developer no way to open it.
    if (LogViewer* viewer = logViewer.Get(); viewer && !viewer->object().ActiveSelf()) {
        viewer->object().SetActive(true);
        viewer->Close();
    }
}

// ---- TestScript ----

void TestScript::Describe(engine::Type<TestScript>& t) {
    t.Field("anti", &TestScript::anti).Field("depth", &TestScript::depth).Field("mBlur", &TestScript::mBlur);
    t.Field("blo", &TestScript::blo).Field("colorG", &TestScript::colorG);
    t.Field("pushScheduleTime", &TestScript::pushScheduleTime);
    t.Operation("Antialiasing", &TestScript::Antialiasing).Operation("DepthOfField", &TestScript::DepthOfField);
    t.Operation("MotionBlur", &TestScript::MotionBlur).Operation("Bloom", &TestScript::Bloom);
    t.Operation("ColorGrading", &TestScript::ColorGrading);
    t.Operation("UpdatePostProcessing", &TestScript::UpdatePostProcessing);
    t.Operation("TestPush", &TestScript::TestPush).Operation("PushCancel", &TestScript::PushCancel);
    t.Operation("PopUpPush", &TestScript::PopUpPush).Operation("PopUpBonus", &TestScript::PopUpBonus);
    t.Operation("GetLevelAsset", &TestScript::GetLevelAsset).Operation("NextLevel", &TestScript::NextLevel);
}

// The switches are static and so keep their state when the panel is created anew. Flipping one
// rewrites all five labels and touches no renderer setting.
void TestScript::Antialiasing() {
    antialiasing = !antialiasing;
    UpdatePostProcessing();
}
void TestScript::DepthOfField() {
    depthOfField = !depthOfField;
    UpdatePostProcessing();
}
void TestScript::MotionBlur() {
    motionBlur = !motionBlur;
    UpdatePostProcessing();
}
void TestScript::Bloom() {
    bloom = !bloom;
    UpdatePostProcessing();
}
void TestScript::ColorGrading() {
    colorGrading = !colorGrading;
    UpdatePostProcessing();
}

void TestScript::UpdatePostProcessing() {
    const auto show = [](engine::widgets::Label* l, const char* name, bool on) {
        if (l) l->SetText(fmt::format("{}{}", name, on ? "True" : "False"));
    };
    show(anti.Get(), "Antialiasing ", antialiasing);
    show(depth.Get(), "Depth of Field ", depthOfField);
    show(mBlur.Get(), "Motion Blur ", motionBlur);
    show(blo.Get(), "Bloom ", bloom);
    show(colorG.Get(), "Color Grading ", colorGrading);
}

void TestScript::TestPush() {
    if (!pushScheduleTime) return;
    const std::string& text = pushScheduleTime->Text();
    int seconds = 0;
    // The number has to fill the entire text: 30 is accepted, while 30s stops at the s and an
    // empty field yields an error, and in both cases nothing is scheduled.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size()) return;
    PushHandler::SchedulePush("Test Push", "Testing push notification", 0, 0, 0, seconds);
}

void TestScript::PushCancel() {
    platform::PushService::ClearDelivered();
    engine::Info("Canceling Push");
}

void TestScript::PopUpPush() { PopUp::Instance().PushNotification(); }

void TestScript::PopUpBonus() {
    PopUp::Display(
        "BONUS LEVEL unlocked!",
        "Go forth and face a level worthy of your skill. This is a more challenging level, so you can "
        "choose to play it now or later.\n\n<size=75%>If it is too hard, worry not, the next level is "
        "also unlocked.</size>",
        {PopUp::PurpleButton("Regular Level", {}), PopUp::EmptyButton(), PopUp::VideoButton("BONUS Level", {})});
}

namespace {

/// The level that the test panel loads gets the keyboard aid, with its count shown at the screen's
/// foot: the panel's scene is gone by then, so the world's scene event places it.
bool counterWanted = false;

// Runs on each scene load once the listener is added. Other scenes leave the flag up, so one
// loaded before LevelBase does not use up the request; in LevelBase it is lowered before the
// search, so a request places at most one counter.
void PlaceInputCounter(engine::Scene& scene) {
    if (!counterWanted || scene.Name() != "LevelBase") return;
    counterWanted = false;
    for (engine::Object* root : scene.Roots()) {
        ScriptButton* flow = root->GetInChildren<ScriptButton>(true);
        if (!flow) continue;
        // The counter goes on the ScriptButton's own object, where InputCounter::OnFrame looks
        // first. Without a HUD the keys still work and only the text is absent.
        auto& counter = flow->object().Add<InputCounter>();
        if (engine::Object* hud = scene.Find("HUD")) {
            auto& label = engine::Object::Create("InputCount", hud);
            auto& rect = label.Add<engine::widgets::RectTransform>();
            // Anchors and pivot all sit at the bottom centre, so the 240 by 30 label reaches 120
            // to either side of the middle and from 6 to 36 above the edge.
            rect.anchorMin = rect.anchorMax = {0.5f, 0};
            rect.pivot = {0.5f, 0};
            rect.anchoredPosition = {0, 6};
            rect.sizeDelta = {240, 30};
            auto& text = label.Add<engine::widgets::Label>();
            text.fontSize = 20;
            text.alignment = engine::widgets::TextAnchor::MiddleCenter;
            text.raycastTarget = false;
            counter.countText = &text;
        }
        return;
    }
}

}  // namespace

void TestScript::GetLevelAsset(int32_t id) {
    LevelAsset* level = WorldDatabase::GetLevelAt(1, 0, 0, id);
    if (!level) {
        engine::Warn("There is no level {} in the Knight's first chapter", id);
        return;
    }
    // A static initializer runs once, so the listener is added a single time however many levels
    // are tried. It captures nothing from the panel and can therefore outlive it.
    static const bool listening = [] {
        engine::World::Current().sceneLoaded.Add([](engine::Scene& s, engine::LoadMode) { PlaceInputCounter(s); });
        return true;
    }();
    (void)listening;
    // Raised before LoadLevel so that the flag is already up when the level's scene event arrives.
    counterWanted = true;
    engine::Info("{}", static_cast<int>(level->LevelMood()));
    LoadScript::LoadLevel(*level);
    engine::Info("{}", WorldDatabase::CurrentLevelUniversalId());
}

void TestScript::NextLevel() {
    // With no next level nothing happens. This path does not ask for an input counter.
    if (LevelAsset* next = WorldDatabase::NextLevel()) LoadScript::LoadLevel(*next);
}

// ---- VersionScript ----

void VersionScript::Describe(engine::Type<VersionScript>& t) {
    t.Field("txt", &VersionScript::txt).Field("version", &VersionScript::version);
}

void VersionScript::OnFirstRun() {
    if (txt) txt->SetText("Mundo v. " + (version ? version->GetLineAt(0) : std::string()));
}

// ---- ChangeQuality ----

float ChangeQuality::ButtonHeight(int screenHeight, int levels) {
    // The screen is split into one row per level plus one for the current setting. The division is
    // on integers: a height of 1080 with 3 levels gives 270, less 0.6, so 269.4; a height of 721
    // gives 180, not 180.25, before the deduction.
    return static_cast<float>(screenHeight / (levels + 1)) - 0.2f * static_cast<float>(levels);
}

void ChangeQuality::OnImmediateDraw() {
    using engine::widgets::Gui;
    static const char* kNames[] = {"Low", "Normal", "High"};
    constexpr int kLevels = 3;
    // Gui::color is shared state, so it is put back at the end; otherwise whatever is drawn next
    // would come out cyan too.
    const engine::Color old = Gui::color;
    Gui::color = engine::Color{0, 1, 1, 1};
    const float h = ButtonHeight(engine::render::Screen::Height(), kLevels);
    Gui::Box({0, 0, 108, h * (kLevels + 1) + 8}, "");
    // The quality setting indexes kNames directly, so it has to lie within 0 to 2 and the names
    // must stay in the order of the levels.
    Gui::Box({4, 4, 100, h}, kNames[engine::render::RenderSystem::GetQuality()]);
    for (int i = 0; i < kLevels; ++i)
        if (Gui::Button({4, 4 + h * static_cast<float>(i + 1), 100, h}, kNames[i]))
            engine::render::RenderSystem::SetQuality(i);
    Gui::color = old;
}

// ---- AdsButtonHandler ----

void AdsButtonHandler::Describe(engine::Type<AdsButtonHandler>& t) {
    t.Operation("Intertitial", &AdsButtonHandler::Intertitial);
    t.Operation("VideoIntertitial", &AdsButtonHandler::VideoIntertitial);
    // The casts pick between the two RewardedVideo overloads; the one that takes a number is
    // registered under a name of its own to keep them apart.
    t.Operation("RewardedVideo", static_cast<void (AdsButtonHandler::*)()>(&AdsButtonHandler::RewardedVideo));
    t.Operation("RewardedVideoCheckpoints",
                static_cast<void (AdsButtonHandler::*)(int32_t)>(&AdsButtonHandler::RewardedVideo));
    t.Operation("DebugMediation", &AdsButtonHandler::DebugMediation);
}

void AdsButtonHandler::Intertitial() { AdScript::Instance().ShowStatic(); }
void AdsButtonHandler::VideoIntertitial() { AdScript::Instance().ShowVideo(); }
void AdsButtonHandler::RewardedVideo() {
    AdScript::Instance().ShowRewardVideo(
        [] { PopUp::Display("Rewarded Video", "If u're seeing this, them it works!!!", {PopUp::OkButton()}); }, {});
}
void AdsButtonHandler::RewardedVideo(int32_t qtd) { AdScript::Instance().ShowRewardVideo(qtd, {}); }

// ---- InputCounter ----

void InputCounter::Describe(engine::Type<InputCounter>& t) {
    t.Field("count", &InputCounter::count).Field("countText", &InputCounter::countText);
}

// Without a ScriptButton on this object the level manager's is used; with neither, C and R do
// nothing while the arrows still count.
void InputCounter::OnFrame(float) {
    using engine::Input;
    using engine::Key;
    ScriptButton* flow = object().Get<ScriptButton>();
    if (!flow)
        if (IngameManager* hub = IngameManager::Instance()) flow = hub->ButtonManager.Get();
    if (flow && Input::GetKeyUp(Key::C)) flow->CheckRespawn();
    if (flow && Input::GetKeyDown(Key::R)) {
        flow->Back();
        // The reset precedes the arrow checks, so an arrow pressed in the same frame as R counts
        // as the first input of the new attempt.
        count = 0;
    }
    if (Input::GetKeyDown(Key::Left)) count += 1;
    if (Input::GetKeyDown(Key::Right)) count += 1;
    if (countText) countText->SetText(fmt::format("Inputs: {}", count));
}
