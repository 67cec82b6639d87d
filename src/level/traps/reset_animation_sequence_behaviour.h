#pragma once
// On an animator state: while the state plays, a rise of the animator's float "ID" since the state was
// entered sets the trigger again, so a hat's sequence starts over for the new one.
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/type.h"

class ResetAnimationSequenceBehaviour : public engine::StateBehaviour {
public:
    std::string triggerName;
    bool isHat = false;  ///< it acts only when true
    float oldId = 0;     ///< "ID" when the state was entered

    static void Describe(engine::Type<ResetAnimationSequenceBehaviour>& t) {
        t.Field("triggerName", &ResetAnimationSequenceBehaviour::triggerName);
        t.Field("isHat", &ResetAnimationSequenceBehaviour::isHat);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        oldId = animator.GetFloat("ID");
    }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (isHat && animator.GetFloat("ID") > oldId) animator.SetTrigger(triggerName);
    }
};
