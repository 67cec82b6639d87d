/*
 * Loads the bench scene into the engine with audio, animation, physics and level types in place,
 * and gives the tests short ways to reach its objects. A test finds objects by path, presses
 * buttons and dialogs, and then checks labels, the analytics log or the save file. Finding and
 * pressing go through the scene loaded in SetUp, while the log and the save are read from the data
 * folder. The fault count noted at the end of SetUp is compared in TearDown, so a fault during a
 * test fails it even if its own checks pass.
 */
#pragma once
// The store, the character choice and the mini store loaded on their own, with the dialog window and
// the banners, the analytics log read back, and the dialogs' buttons pressed as a finger would.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/core/fault.h"
#include "engine/physics/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "level/register.h"
#include "menus_fixture.h"
#include "ui/pop_up.h"
#include "ui/pop_up_controller.h"

class StoreBenchTest : public MenusTest {
protected:
    // The order matters: the base sets up the engine first, and the component types are registered
    // before the scene that uses them is loaded. The faults are counted after the first step, so
    // those of loading are not charged to the test.
    void SetUp() override {
        MenusTest::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudio(eng);
        engine::RegisterAnimationTypes();
        engine::InstallAnimation(eng);
        engine::RegisterPhysicsTypes();
        engine::InstallPhysics(eng);
        level::RegisterLevelTypes();
        ui::InstallStockHooks();
        eng.world().SetBuild({"scenes/StoreBench.yaml", "scenes/hq.yaml", "scenes/loadScene.yaml"});
        scene = eng.world().LoadSceneNow("StoreBench");
        ASSERT_NE(scene, nullptr);
        Step();
        faults = engine::FaultCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine::FaultCount(), faults) << "a fault happened";
        MenusTest::TearDown();
    }

    // Accepts a path with or without a leading slash. A wrong path throws with its name, which
    // fails the test at once instead of leaving a null pointer to be used.
    engine::Object& Find(const std::string& path) {
        engine::Object* o = scene->Find(path[0] == '/' ? path.substr(1) : path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* t = Find(path).Get<T>();
        if (!t) throw std::runtime_error("nothing of that kind on " + path);
        return *t;
    }
    std::string Text(const std::string& path) { return Get<engine::widgets::Label>(path).Text(); }

    Torvane::PopUp::PopUpController* Dialog() { return Torvane::PopUp::PopUpController::Instance(); }
    // No controller, no window and a disabled window all count as closed, so it may be asked
    // before the first dialog.
    bool DialogOpen() {
        auto* d = Dialog();
        return d && d->window && d->window->Enabled();
    }
    std::string DialogText(const char* which) {
        return Dialog()->object().Find(std::string("Window/") + which)->Get<engine::widgets::Label>()->Text();
    }
    bool DialogButtonShown(const char* which) {
        return Dialog()->object().Find(std::string("Window/") + which)->ActiveInHierarchy();
    }
    /// Presses a button of the open dialog once its pop-in has ended: "Button1" the main one,
    /// "Button0" the close button.
    void PressDialog(const char* which) {
        Seconds(1.6);
        Dialog()->object().Find(std::string("Window/") + which)->Get<engine::widgets::Button>()->Press();
        Step();
    }
    void Press(const std::string& path) {
        Get<engine::widgets::Button>(path).Press();
        Step();
    }

    // The log has one JSON object a line; the matching ones come back in the order written. A log
    // that does not exist yet gives an empty list, while a broken line throws.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(data + "/analytics.log");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["event"] == name) out.push_back(j);
        }
        return out;
    }

    engine::Scene* scene = nullptr;
    /// Whether the save file on disk holds the key with that value ("key : value : type ; ...").
    bool SavedAs(const std::string& key, int value) {
        std::ifstream in(data + "/SaveData", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be decrypted becomes an empty text, in which no key is found, so the
        // answer is false.
        const std::string plain = Ledgerwick::PlayerPrefs::Decrypt(bytes.str()).value_or("");
        const std::string entry = key + " : ";
        for (size_t at = plain.find(entry); at != std::string::npos; at = plain.find(entry, at + 1)) {
            // A match counts only at the start of the text or right after a separator. Otherwise a
            // key that is the end of a longer one would be found inside it; the search then goes
            // on to the next match.
            if (at != 0 && plain.compare(at - 3, 3, " ; ") != 0) continue;
            const size_t end = plain.find(" ; ", at);
            const std::string item = plain.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const size_t from = item.find(" : ") + 3;
            // Takes what lies between the first and the last " : " of the entry. For "jumps : 40 :
            // T" from is 8 and the last separator is at 10, so two characters, "40", are compared
            // with the value.
            return item.substr(from, item.rfind(" : ") - from) == std::to_string(value);
        }
        return false;
    }

    int faults = 0;
};
