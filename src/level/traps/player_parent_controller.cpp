/*
 * Lets the player ride a moving platform by way of a carrier object. A platform's trigger hands
 * its own object to the carrier, which jumps there, takes the player as its child and follows
 * through a position constraint. Leaving the trigger, or a player reset, detaches him and stops
 * the following.
 */
#include "level/traps/player_parent_controller.h"

#include "engine/scene/codec.h"
#include "engine/scene/transform.h"
#include "level/knight/player_script.h"

namespace {

/// The knight's colliders that a platform answers to: his detection capsule when he has one, otherwise
/// any collider tagged "Player" (with two capsules, leaving one would end a ride that goes on).
bool IsKnight(engine::Collider& c) {
    if (!c.object().CompareTag("Player")) return false;
    PlayerScript* knight = PlayerScript::Instance();
    if (knight && knight->parentingDetectArea) return knight->parentingDetectArea.Get() == &c;
    return true;
}

}  // namespace

void PlayerParentController::Describe(engine::Type<PlayerParentController>& t) {
    t.Field("player", &PlayerParentController::player);
    t.Field("constraint", &PlayerParentController::constraint);
    t.Field("source", &PlayerParentController::source);
    t.Operation("RemoveParenting", &PlayerParentController::RemoveParenting);
}

void PlayerParentController::OnCreate() {
    s_instance = this;
    if (!constraint) {
        constraint = object().Get<engine::PositionConstraint>();
        if (!constraint) constraint = &object().Add<engine::PositionConstraint>();
        // Applies only to a constraint found or added here; one assigned through the field keeps
        // its own settings.
        constraint->freezeX = constraint->freezeY = constraint->freezeZ = true;
        constraint->constraintActive = false;
    }
    // SetParenting overwrites source 0, so that slot has to exist beforehand.
    if (constraint->SourceCount() == 0) {
        source.weight = 1;
        constraint->AddSource(source);
    }
    resetListener_ = PlayerScript::OnReset.Add(this, &PlayerParentController::RemoveParenting);
}

void PlayerParentController::OnDestroy() { PlayerScript::OnReset.Remove(resetListener_); }

void PlayerParentController::SetParenting(engine::Object& platform) {
    // Looked up at the first ride when the field was not set, since the player may not exist yet
    // in OnCreate.
    if (!player && PlayerScript::Instance()) player = &PlayerScript::Instance()->object();
    // The carrier moves before the player becomes its child; in the reverse order the jump would
    // carry him along.
    transform().SetPosition(platform.transform().Position());
    player->SetParent(&object());
    constraint->SetSource(0, {&platform, 1});
    constraint->constraintActive = true;
}

void PlayerParentController::RemoveParenting() {
    if (player) {
        // Detached before the carrier's rotation is reset below, so that reset does not turn him
        // too.
        player->SetParent(nullptr);
        player->transform().SetRotation(engine::EulerToQuat({0, 90, 0}));
    }
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    if (constraint) constraint->constraintActive = false;
}

void MakeParent::OnTriggerEnter(engine::Collider& other) {
    if (IsKnight(other) && PlayerParentController::Instance())
        PlayerParentController::Instance()->SetParenting(object());
}

void MakeParent::OnTriggerExit(engine::Collider& other) {
    if (IsKnight(other) && PlayerParentController::Instance()) PlayerParentController::Instance()->RemoveParenting();
}
