/*
 * Runs the map's tours as routines and provides the message window that paces one of them.
 * GuidedTour::OnFirstRun picks a tour from the stored progress flags, and SetIsTouring blocks the
 * menu's input from its start to its end. The opening tour only waits and enters the world. The
 * store tour polls WaitTillPress for each message and, after the player's press, moves WorldMove
 * to the next screen. currentTour and isTouring are reset when a tour ends.
 */
#include "menus/levels/guided_tour.h"

#include "core/extension_methods.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "menus/map/world_move.h"
#include "ui/menu_input.h"
#include "ui/paginator_control.h"

using Ledgerwick::PlayerPrefs;

namespace {
constexpr double kPollStep = 0.1;     ///< game seconds between two polls of the message window
constexpr double kOpeningWait = 2;    ///< game seconds before the opening tour enters the world
constexpr double kBarDelay = 1;       ///< game seconds before the tab bar slides out
constexpr double kCameraExtra = 0.3;  ///< the lookout is the longest flight
}  // namespace

// ---- WaitTillPress ----

void WaitTillPress::Describe(engine::Type<WaitTillPress>& t) {
    t.Field("window", &WaitTillPress::window);
    t.Field("pressToContinueBtn", &WaitTillPress::pressToContinueBtn);
    t.Field("message", &WaitTillPress::message);
    t.Field("messageLabel", &WaitTillPress::messageLabel);
    t.Field("tourMessages", &WaitTillPress::tourMessages);
    t.Operation("ContinueBtn", &WaitTillPress::ContinueBtn);
    t.Operation("DisableAllMessages", &WaitTillPress::DisableAllMessages);
}

// The window must start inactive, because WaitToContinue takes an inactive window as the sign that
// a new message has to be opened.
void WaitTillPress::OnFirstRun() {
    if (messageLabel) messageLabel->SetText(message);
    DisableAllMessages();
    if (pressToContinueBtn) pressToContinueBtn->object().SetActive(false);
    if (window) window->SetActive(false);
}

void WaitTillPress::OnDisable() { StopRoutine(temp); }

void WaitTillPress::DisableAllMessages() {
    for (auto& m : tourMessages)
        if (m && m->ActiveSelf()) m->SetActive(false);
}

// Only records the press and closes the window; the next poll reports it and schedules the reset.
void WaitTillPress::ContinueBtn() {
    canContinue = true;
    if (window) window->SetActive(false);
}

// Meant to be called repeatedly with the same index. The first call opens the window and returns
// false, as do later ones until ContinueBtn sets canContinue. The next call then returns true and
// schedules the reset for a frame later.
bool WaitTillPress::WaitToContinue(int32_t messagesIndex) {
    if (window && !window->ActiveSelf() && !canContinue) {
        window->SetActive(true);
        // The button comes a frame later, so that the press that ended the last step cannot end this one.
        temp = ExtensionMethods::Invoke(
            *this,
            [this] {
                if (pressToContinueBtn) pressToContinueBtn->object().SetActive(true);
                temp = {};
            },
            engine::Time::DeltaTime());
        if (!tourMessages.empty()) {
            // The previous message is hidden first, so at most one shows. An index outside the
            // list opens the window with no message.
            DisableAllMessages();
            if (messagesIndex >= 0 && messagesIndex < static_cast<int32_t>(tourMessages.size()) &&
                tourMessages[static_cast<size_t>(messagesIndex)])
                tourMessages[static_cast<size_t>(messagesIndex)]->SetActive(true);
        }
    }
    // The reset is delayed so that this call can still return true. Checking temp keeps further
    // polls in the same frame from scheduling it twice.
    if (canContinue && !temp.Running()) {
        temp = ExtensionMethods::Invoke(
            *this,
            [this, messagesIndex] {
                canContinue = false;
                if (pressToContinueBtn) pressToContinueBtn->object().SetActive(false);
                if (messagesIndex >= 0) DisableAllMessages();
                temp = {};
            },
            engine::Time::DeltaTime());
    }
    return canContinue;
}

// ---- GuidedTour ----

void GuidedTour::Describe(engine::Type<GuidedTour>& t) {
    t.Field("moveTime", &GuidedTour::moveTime);
    t.Field("paginator", &GuidedTour::paginator);
    t.Field("wait", &GuidedTour::wait);
    t.Field("kingSounds", &GuidedTour::kingSounds);
    t.Operation("PlayKingSound", &GuidedTour::PlayKingSound);
}

GuidedTour* GuidedTour::Instance() { return instance.Get(); }
bool GuidedTour::Touring() { return instance && instance->IsTouring(); }

void GuidedTour::OnCreate() { instance = this; }
void GuidedTour::OnDestroy() {
    // If another tour component has since taken over as instance, destroying this one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

// The input block is the one DailyReward::OpenScreen checks, so the gift screen cannot open during
// a tour. Each call with true needs a later one with false, or the menu stays blocked.
void GuidedTour::SetIsTouring(bool v) {
    isTouring = v;
    MenuInput::SetStopAllInteraction(v);
    if (paginator) paginator->ButtonsInteractive(!v);
}

void GuidedTour::PlayKingSound() {
    if (!kingSounds || kingSounds->Length() == 0 || !SoundManager::instance) return;
    SoundManager::instance->PlaySingle(kingSounds->GetRandom(), true);
}

// Starts at most one tour. The opening tour can run twice: on the first visit, which stores 1, and
// again once the tutorial is complete, which stores 2. Those flags are written as the tour starts,
// so one cut short is not repeated. The store tour runs while TDM_SECONDACCESS is 2 and writes 3
// only at its end, so an interrupted one starts over.
void GuidedTour::OnFirstRun() {
    if (currentTour.Running()) return;
    if (!PlayerPrefs::HasKey(PrefKeys::TDM_FIRSTACCESS) &&
        PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE, -1) == -1) {
        engine::Info("first enter");
        currentTour = StartRoutine(OpeningTour());
        PlayerPrefs::SetInt(PrefKeys::TDM_FIRSTACCESS, 1);
    } else if (PlayerPrefs::GetInt(PrefKeys::TDM_FIRSTACCESS) == 1 &&
               PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE) == 1) {
        engine::Info("second enter - finished the tutorial stage");
        currentTour = StartRoutine(OpeningTour());
        PlayerPrefs::SetInt(PrefKeys::TDM_FIRSTACCESS, 2);
    } else if (PlayerPrefs::GetInt(PrefKeys::TDM_SECONDACCESS) == 2) {
        engine::Info("first TdM tour");
        currentTour = StartRoutine(StoreTour());
    }
}

engine::Routine GuidedTour::OpeningTour() {
    SetIsTouring(true);
    co_await engine::GameSeconds(kOpeningWait);
    // Without a WorldMove the tour simply ends and gives the input back.
    if (WorldMove* hub = WorldMove::Existing()) hub->EnterWorld();
    currentTour = {};
    SetIsTouring(false);
}

// Ends only when WaitToContinue reports a press, so the store tour needs wait to be assigned.
engine::Routine GuidedTour::Poll(int32_t message) {
    while (!(wait && wait->WaitToContinue(message))) co_await engine::GameSeconds(kPollStep);
}

engine::Routine GuidedTour::StoreTour() {
    SetIsTouring(true);
    if (wait && !wait->object().ActiveSelf()) wait->object().SetActive(true);
    co_await engine::GameSeconds(kBarDelay);
    if (paginator) paginator->PaginatorShow(false);
    PlayKingSound();

    struct Step {
        Telas screen;
        double pause;
    };
    // Each entry is the destination after the message of the same index. Message 0 leads to the
    // store, message 1 is read there and leads to the character choice, and message 3 leads back
    // to the world. tourMessages must keep this order.
    const Step steps[] = {
        {Telas::Loja, 0}, {Telas::CharacterSelection, 0}, {Telas::CameraSelection, kCameraExtra}, {Telas::World, 0}};
    for (int32_t i = 0; i < 4; ++i) {
        if (i > 0) {
            PlayKingSound();
            // The bar's own entrance, played as the map opens, may have brought it back meanwhile.
            if (paginator) paginator->PaginatorShow(false);
        }
        co_await Poll(i);
        if (WorldMove* hub = WorldMove::Existing()) {
            hub->currentScreen = steps[i].screen;
            if (steps[i].screen == Telas::World) hub->worldIndex = 0;
        }
        // Besides showing the move, this pause lets WaitTillPress clear canContinue before the
        // next Poll; a press still set would skip the next message. With the default moveTime the
        // camera step waits 0.5 + 0.3 = 0.8 game seconds, the others 0.5.
        co_await engine::GameSeconds(moveTime + steps[i].pause);
    }

    if (paginator) paginator->PaginatorIntro();
    SetIsTouring(false);
    if (wait) wait->object().SetActive(false);
    // Stored only after all four steps, which is what keeps OnFirstRun from starting this tour
    // again.
    PlayerPrefs::SetInt(PrefKeys::TDM_SECONDACCESS, 3);
    PlayerPrefs::Save();
    currentTour = {};
}
