#pragma once
// Behaviour attached to placed objects without new code: a list of actions configured in the scene,
// run when the object is touched, when a timer runs out, or when the world map's input taps it. And
// the tutorial level's own rules.
#include <string>

#include "core/interactable.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class InteractionAction : public engine::Component, public IInteractable {
public:
    engine::Binding DoWhenInteract;

    void Interact() override;

    static void Describe(engine::Type<InteractionAction>& t);
};

class InteractionOnTrigger : public InteractionAction {
public:
    std::string tagToTrigger;
    bool useTagDetection = false;

    static void Describe(engine::Type<InteractionOnTrigger>& t);

protected:
    void OnFirstRun() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class TimerToInteract : public InteractionAction {
public:
    float time = 0;  ///< game seconds
    bool repeatOnEnabled = false;

    static void Describe(engine::Type<TimerToInteract>& t);

protected:
    void OnFirstRun() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle pending_;
};

class TutorialHint : public InteractionAction {
public:
    static void Describe(engine::Type<TutorialHint>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lives in the tutorial's own scene; the hub, in the shared scene beside it, takes it from here.
class Tutorial : public engine::Component {
public:
    bool isPaused = false;
    /// What the tutorial's scene does when the intro hands the run over to it (in place of the ready
    /// sequence of other levels).
    engine::Binding onEnabled;

    /// The tutorial of the loaded scenes, or none.
    static Tutorial* Current() { return s_current.Get(); }

    void Pause(bool paused);

    static void Describe(engine::Type<Tutorial>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<Tutorial> s_current;
};
