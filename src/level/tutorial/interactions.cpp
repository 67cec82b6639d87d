/*
 * Ties events to actions configured as bindings: a trigger entry, an elapsed delay or a direct
 * call ends in Interact, which invokes the binding. The tutorial component publishes itself as the
 * current one and holds the tutorial invincibility setting from its creation to its destruction.
 */
#include "level/tutorial/interactions.h"

#include "core/extension_methods.h"
#include "core/settings.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "level/knight/player_script.h"

void InteractionAction::Describe(engine::Type<InteractionAction>& t) {
    t.Field("DoWhenInteract", &InteractionAction::DoWhenInteract).Operation("Interact", &InteractionAction::Interact);
}

void InteractionAction::Interact() { DoWhenInteract.Invoke(); }

void InteractionOnTrigger::Describe(engine::Type<InteractionOnTrigger>& t) {
    t.Base<InteractionAction>().Field("tagToTrigger", &InteractionOnTrigger::tagToTrigger);
}

// Decided once: an empty tag lets any collider trigger, and a tag assigned later does not change
// the choice.
void InteractionOnTrigger::OnFirstRun() { useTagDetection = !tagToTrigger.empty(); }

void InteractionOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!useTagDetection || other.object().CompareTag(tagToTrigger)) Interact();
}

void TimerToInteract::Describe(engine::Type<TimerToInteract>& t) {
    t.Base<InteractionAction>()
        .Field("time", &TimerToInteract::time)
        .Field("repeatOnEnabled", &TimerToInteract::repeatOnEnabled);
}

// repeatOnEnabled selects either this hook or OnEnable, so the two never both start the timer.
void TimerToInteract::OnFirstRun() {
    if (!repeatOnEnabled)
        pending_ = ExtensionMethods::Invoke(
            *this, [this] { Interact(); }, time);
}

void TimerToInteract::OnEnable() {
    if (repeatOnEnabled)
        pending_ = ExtensionMethods::Invoke(
            *this, [this] { Interact(); }, time);
}

void TimerToInteract::OnDisable() { StopAllRoutines(); }

void TutorialHint::Describe(engine::Type<TutorialHint>& t) { t.Base<InteractionAction>(); }

void TutorialHint::OnTriggerEnter(engine::Collider& other) {
    PlayerScript* knight = PlayerScript::Instance();
    // Without a knight, dead is false and any collider passes; once he is dead, only one tagged
    // "Player" does.
    const bool dead = knight && knight->IsDead();
    if (!dead || other.object().CompareTag("Player")) Interact();
}

// ---- The tutorial's own rules ----

void Tutorial::Describe(engine::Type<Tutorial>& t) {
    t.Order(-15).Field("onEnabled", &Tutorial::onEnabled).Operation("Pause", &Tutorial::Pause);
}

// self is a parameter, not a capture: parameters live in the coroutine frame, while the temporary
// lambda and its captures are gone when the routine resumes.
void Tutorial::OnEnable() {
    // A frame later, when the hub beside it is sure to be there.
    StartRoutine([](Tutorial* self) -> engine::Routine {
        co_await engine::NextFrame{};
        self->onEnabled.Invoke();
    }(this));
}

void Tutorial::OnCreate() {
    s_current = this;
    Settings::SetTutorialInvincible(true);
}

// Clears the general invincible setting as well, though OnCreate turns on only the tutorial's.
void Tutorial::OnDestroy() {
    Settings::SetTutorialInvincible(false);
    Settings::SetInvincible(false);
}

void Tutorial::Pause(bool paused) {
    isPaused = paused;
    // Resuming sets the scale to 1, whatever it was before the pause.
    engine::Time::SetTimeScale(paused ? 0 : 1);
}
