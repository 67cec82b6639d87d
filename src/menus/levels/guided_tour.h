#pragma once
// The world map's guided tours: the opening tour, which enters world 0 by itself, and the store tour,
// which walks the player round the store, the character choice and the camera choice with the king's
// voice. WaitTillPress is the message window that the store tour polls.
#include <memory>
#include <string>
#include <vector>

#include "core/sound_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

class PaginatorControl;

/// One message a step, shown until the player presses its button.
class WaitTillPress : public engine::Component {
public:
    bool canContinue = false;
    engine::Ref<engine::Object> window;
    engine::Ref<engine::widgets::Button> pressToContinueBtn;
    /// The button's caption, and where it goes.
    std::string message = "Press to continue";
    engine::Ref<engine::widgets::Label> messageLabel;
    std::vector<engine::Ref<engine::Object>> tourMessages;

    /// Shows message `messagesIndex` (none when negative) and reports whether the player has pressed
    /// since; the poll after a press clears the window for the next step.
    bool WaitToContinue(int32_t messagesIndex = -1);
    void ContinueBtn();
    void DisableAllMessages();

    static void Describe(engine::Type<WaitTillPress>& t);

protected:
    void OnFirstRun() override;
    void OnDisable() override;

private:
    engine::RoutineHandle temp;
};

class GuidedTour : public engine::Component {
public:
    /// The map's tour component, or none.
    static GuidedTour* Instance();
    /// Whether a tour runs (false without a tour component).
    static bool Touring();

    /// Game seconds of pause after each move of the store tour.
    float moveTime = 0.5f;
    engine::Ref<PaginatorControl> paginator;
    engine::Ref<WaitTillPress> wait;
    std::shared_ptr<SoundDatabase> kingSounds;

    bool IsTouring() const { return isTouring; }
    /// Also sets the map's input block and makes the tab buttons inert while touring.
    void SetIsTouring(bool v);
    void PlayKingSound();

    static void Describe(engine::Type<GuidedTour>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    engine::Routine OpeningTour();
    engine::Routine StoreTour();
    engine::Routine Poll(int32_t message);

    static inline engine::Ref<GuidedTour> instance;
    bool isTouring = false;
    engine::RoutineHandle currentTour;
};
