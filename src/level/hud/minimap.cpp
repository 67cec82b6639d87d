/*
 * Maps the knight's world x onto the minimap strip, moves the jump meter's needle, and places and
 * removes tombs. Signs, tomb icons and level tombs are pooled alike: an inactive object is free,
 * and placing one moves and activates it. When none is free, a hidden copy is spawned from a
 * template, added to the pool, and the placing method calls itself once more to find it.
 * TombScript frees a level tomb for Graveyard by deactivating it after a delay.
 */
#include "level/hud/minimap.h"

#include <algorithm>
#include <cmath>

#include "core/character_database.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"

namespace {

using engine::widgets::Image;
using engine::widgets::RectTransform;

// Looks at direct children only and skips those without an Image; a null parent gives an empty
// list.
std::vector<engine::Ref<Image>> ChildImages(engine::Object* parent) {
    std::vector<engine::Ref<Image>> out;
    if (!parent) return out;
    for (engine::Object* child : parent->Children())
        if (auto* img = child->Get<Image>()) out.emplace_back(img);
    return out;
}

void SetAnchored(engine::Object& o, glm::vec2 p) {
    if (auto* r = o.Get<RectTransform>()) r->anchoredPosition = p;
}

glm::vec2 AnchoredOf(const engine::Object& o) {
    auto* r = o.Get<RectTransform>();
    return r ? r->anchoredPosition : glm::vec2(0);
}

// A new copy from the template, hidden, under `parent`.
engine::Object* MakeCopy(const engine::Template& t, engine::Object& parent, const char* what) {
    if (!t) {
        engine::Warn("{}: every {} is in use and there is no template for one more", parent.Path(), what);
        return nullptr;
    }
    engine::Object* o = engine::SceneLoader::Spawn(t, &parent);
    // The copy has to be inactive, because the callers take only inactive objects as free and look
    // for it on their second pass.
    if (o) o->SetActive(false);
    return o;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// MinimapControl

void MinimapControl::Describe(engine::Type<MinimapControl>& t) {
    t.Field("knight", &MinimapControl::knight);
    t.Field("knightAnim", &MinimapControl::knightAnim);
    t.Field("progress", &MinimapControl::progress);
    t.Field("finishMap", &MinimapControl::finishMap);
    t.Field("CheckpointSignsParent", &MinimapControl::CheckpointSignsParent);
    t.Field("MinimapGraveyard", &MinimapControl::MinimapGraveyard);
    t.Field("signTemplate", &MinimapControl::signTemplate);
    t.Field("tombTemplate", &MinimapControl::tombTemplate);
    t.Operation("PlaceMinimapTomb", &MinimapControl::PlaceMinimapTomb);
    t.Operation("PlaceMinimapCheck", &MinimapControl::PlaceMinimapCheck);
    t.Operation("ResetMap", &MinimapControl::ResetMap);
    t.Operation("AnimateTombsPlacement", &MinimapControl::AnimateTombsPlacement);
}

// Order matters here: the sign pool, startXPos and ratio must all be ready before the checkpoint
// signs are placed at the end.
void MinimapControl::OnFirstRun() {
    auto* hub = IngameManager::Instance();
    if (hub) player = hub->Player;
    if (knightAnim) {
        const CharacterAsset* c = CharacterDatabase::CurrentCharacter();
        const int id = c ? static_cast<int>(c->Character()) : 0;
        // Ids up to 3 go through as they are; a higher id or no current character gives 0.
        knightAnim->SetFloat("ID", static_cast<float>(id <= 3 ? id : 0));
    }
    actionMap_.clear();
    // The action map is the set of images under the first child of this object's first child, so
    // reordering the hierarchy changes what ResetMap re-enables.
    if (!object().Children().empty() && !object().Children().front()->Children().empty())
        for (auto* img : object().Children().front()->Children().front()->GetAllInChildren<Image>(true))
            actionMap_.emplace_back(img);
    tombs_ = ChildImages(MinimapGraveyard.Get());
    checkpoints_ = ChildImages(CheckpointSignsParent.Get());

    auto& world = engine::World::Current();
    engine::Object* start = world.FindWithTag("Respawn");
    engine::Object* finish = world.FindWithTag("WinGame");
    startXPos = start ? start->transform().Position().x : 0;
    finishXPos = finish ? finish->transform().Position().x : 0;
    float width = 0;
    if (progress)
        if (auto* r = progress->object().Get<RectTransform>()) width = r->Size().x > 0 ? r->Size().x : r->sizeDelta.x;
    const float span = std::fabs(finishXPos - startXPos);
    // Strip units per world unit. With the start at x 10, the finish at 210 and a strip 400 wide,
    // ratio is 2, and a knight at x 60 sits at 100. When start and finish coincide it is 0, which
    // avoids a division by zero and keeps everything at the strip's start.
    ratio = span > 0 ? width / span : 0;

    if (hub && hub->CheckPoints)
        for (auto& [check, reached] : hub->CheckPoints->CheckPoints) {
            (void)check;
            (void)reached;
            // Only the number of checkpoints matters in this loop, since each call picks its own
            // checkpoint by counting the signs already placed.
            PlaceMinimapCheck();
        }
}

// The result is not clamped: a knight behind the start gives a negative position, and one past the
// finish may run beyond the strip.
float MinimapControl::PlayerXPosition() const {
    if (!player) return 0;
    return (player->transform().Position().x - startXPos) * ratio;
}

void MinimapControl::OnFrame(float) {
    if (!player) return;
    if (knightAnim) {
        auto* hub = IngameManager::Instance();
        const bool held = hub && hub->PlayerInput && hub->PlayerInput->IsStoping();
        // The icon runs only while the knight is under control and the stop input is not held.
        knightAnim->SetFloat("Speed", player->ControlEnabled && !held ? 1.0f : 0.0f);
    }
    if (knight) SetAnchored(knight->object(), {PlayerXPosition(), 0});
}

void MinimapControl::PlaceMinimapCheck() {
    auto* hub = IngameManager::Instance();
    // The next sign belongs to checkpoint k. ResetMap does not touch this count or the signs, so
    // they keep their places between attempts.
    const size_t k = signsPlaced_;
    for (auto& sign : checkpoints_) {
        if (!sign || sign->object().ActiveSelf()) continue;
        // Stays 0, the strip's start, when there is no checkpoint k or its reference is null.
        float x = 0;
        if (hub && hub->CheckPoints && k < hub->CheckPoints->CheckPoints.size())
            if (auto& check = hub->CheckPoints->CheckPoints[k].first)
                x = (check->transform().Position().x - startXPos) * ratio;
        SetAnchored(sign->object(), {x, 0});
        sign->object().SetActive(true);
        ++signsPlaced_;
        return;
    }
    if (!CheckpointSignsParent) return;
    engine::Object* copy = MakeCopy(signTemplate, *CheckpointSignsParent, "checkpoint sign");
    auto* img = copy ? copy->Get<Image>() : nullptr;
    // A template without an Image ends here; going on to the repeated call would find no free sign
    // and spawn copies without end.
    if (!img) return;
    // Copies take the first sign's rotation so that they match the prepared ones.
    if (!checkpoints_.empty() && checkpoints_.front())
        copy->transform().SetLocalRotation(checkpoints_.front()->transform().LocalRotation());
    checkpoints_.emplace_back(img);
    PlaceMinimapCheck();
}

void MinimapControl::PlaceMinimapTomb() {
    // The tomb goes where the knight's icon stands now, as the last OnFrame left it, so no world
    // position is needed.
    const glm::vec2 at = knight ? AnchoredOf(knight->object()) : glm::vec2(0);
    for (auto& tomb : tombs_) {
        if (!tomb || tomb->object().ActiveSelf()) continue;
        SetAnchored(tomb->object(), at);
        tomb->object().SetActive(true);
        // ResetMap and AnimateTombsPlacement switch the image itself off, so activating the object
        // alone could leave the icon invisible.
        tomb->SetEnabled(true);
        return;
    }
    if (!MinimapGraveyard) return;
    engine::Object* copy = MakeCopy(tombTemplate, *MinimapGraveyard, "tomb icon");
    auto* img = copy ? copy->Get<Image>() : nullptr;
    if (!img) return;
    tombs_.emplace_back(img);
    PlaceMinimapTomb();
}

void MinimapControl::ResetMap() {
    for (auto& img : actionMap_)
        if (img) img->SetEnabled(true);
    for (auto& tomb : tombs_) {
        if (!tomb) continue;
        // Deactivating returns the icon to the pool for PlaceMinimapTomb.
        tomb->object().SetActive(false);
        SetAnchored(tomb->object(), {0, 0});
        tomb->SetEnabled(false);
    }
    if (knight) knight->SetEnabled(true);
    // The victory screen's reset hid the tombs' parent; a new attempt's tombs show on the strip again.
    if (MinimapGraveyard) MinimapGraveyard->SetActive(true);
}

// Hides the images but leaves the objects active, so placed tombs stay taken while they reappear
// one by one.
void MinimapControl::AnimateTombsPlacement(float interval) {
    for (auto& tomb : tombs_)
        if (tomb) tomb->SetEnabled(false);
    StartRoutine(TombsIn(interval));
}

engine::Routine MinimapControl::TombsIn(float interval) {
    // Walks by index because PlaceMinimapTomb may grow the list during a wait, which would
    // invalidate iterators; icons added meanwhile are reached too.
    for (size_t i = 0; i < tombs_.size(); ++i) {
        engine::Ref<Image> tomb = tombs_[i];
        if (!tomb) continue;
        tomb->SetEnabled(true);
        if (auto* anim = tomb->object().Get<engine::Animator>()) {
            anim->SetEnabled(true);
            if (tomb->object().ActiveInHierarchy()) anim->Play("Show", 0, 0);
        }
        co_await engine::RealSeconds(interval);
    }
}

// ---------------------------------------------------------------------------------------------------
// JumpHeightMeter

void JumpHeightMeter::Describe(engine::Type<JumpHeightMeter>& t) {
    t.Field("playerInput", &JumpHeightMeter::playerInput);
    t.Field("playerScript", &JumpHeightMeter::playerScript);
    t.Field("playerTrans", &JumpHeightMeter::playerTrans);
    t.Field("meter", &JumpHeightMeter::meter);
    t.Field("back", &JumpHeightMeter::back);
    t.Field("minAngle", &JumpHeightMeter::minAngle);
    t.Field("maxAngle", &JumpHeightMeter::maxAngle);
    t.Operation("InvertBack", &JumpHeightMeter::InvertBack);
}

void JumpHeightMeter::OnFirstRun() {
    // The knight and his input come from the hub when the scene does not name them.
    if (auto* hub = IngameManager::Instance()) {
        if (!playerScript) playerScript = hub->Player;
        if (!playerInput) playerInput = hub->PlayerInput;
    }
    // Comes after the hub fallback above, so the knight found there also supplies the object whose
    // height is measured.
    if (!playerTrans && playerScript) playerTrans = &playerScript->object();
    if (meter) meter->transform().SetLocalEulerAngles({0, 0, minAngle});
}

// With the default angles of 45 and 135, the take-off height gives 135, half of jumpHeight gives
// 90 and the full height 45. Heights outside that range are clamped, and a jumpHeight of 0 or less
// gives minAngle.
float JumpHeightMeter::AngleFor(float y) const {
    const float t = jumpHeight > 0 ? (y - initHeight) / jumpHeight : 1.0f;
    const float a = maxAngle + (minAngle - maxAngle) * t;
    // Clamp needs its lower bound first, and minAngle may be set larger than maxAngle.
    return std::clamp(a, std::min(minAngle, maxAngle), std::max(minAngle, maxAngle));
}

void JumpHeightMeter::OnFrame(float) {
    if (!playerTrans || !playerScript) return;
    const float y = playerTrans->transform().Position().y;
    // The take-off height is stored once per jump. Landing is tested only in the other branch, so
    // the frame that starts a jump cannot also end it, even if the knight still counts as
    // grounded.
    if (playerInput && playerInput->IsJumping() && !isOnJump) {
        isOnJump = true;
        initHeight = y;
    } else if (playerScript->Grounded() && isOnJump) {
        isOnJump = false;
    }
    if (isOnJump && meter) meter->transform().SetLocalEulerAngles({0, 0, -AngleFor(y)});
}

void JumpHeightMeter::InvertBack(int factor) {
    // A negative factor mirrors the back along x; zero and above restore it.
    if (back) back->transform().SetLocalScale({factor < 0 ? -1.0f : 1.0f, 1, 1});
}

// ---------------------------------------------------------------------------------------------------
// Graveyard and tombs

void Graveyard::Describe(engine::Type<Graveyard>& t) {
    t.Field("tombTemplate", &Graveyard::tombTemplate);
    t.Operation("ResetGraveyard", &Graveyard::ResetGraveyard);
}

void Graveyard::OnFirstRun() {
    tombs_.clear();
    // Every direct child becomes part of the pool, and those inactive are free for PlaceTomb.
    for (engine::Object* child : object().Children()) tombs_.emplace_back(child);
}

void Graveyard::PlaceTomb(glm::vec3 position) {
    for (auto& tomb : tombs_) {
        if (!tomb || tomb->ActiveSelf()) continue;
        tomb->transform().SetPosition(position);
        // A reused tomb may still carry spin from the push it got: RemoveLater stops only its
        // linear velocity.
        if (auto* rb = tomb->Get<engine::RigidBody>()) {
            rb->SetVelocity({0, 0, 0});
            rb->SetAngularVelocity({0, 0, 0});
        }
        tomb->SetActive(true);
        return;
    }
    engine::Object* copy = MakeCopy(tombTemplate, object(), "tomb");
    if (!copy) return;
    // Only a starting place; the repeated call below moves the copy to the requested position.
    copy->transform().SetLocalPosition({0, 0, 0});
    if (!tombs_.empty() && tombs_.front()) copy->transform().SetRotation(tombs_.front()->transform().Rotation());
    tombs_.emplace_back(copy);
    PlaceTomb(position);
}

// Removal runs through each tomb's routine, so tombs become free after about 0.01 game seconds,
// not by the time this returns. Children without a TombScript stay where they are.
void Graveyard::ResetGraveyard() {
    for (auto& tomb : tombs_)
        if (tomb)
            if (auto* s = tomb->Get<TombScript>()) s->RemoveTomb(0.01f, 0);
}

// Bound to the one-argument form, since RemoveTomb itself also takes an index.
void TombScript::Describe(engine::Type<TombScript>& t) { t.Operation("RemoveTomb", &TombScript::RemoveTombAfter); }

void TombScript::OnFirstRun() { TombRigidbody = object().Get<engine::RigidBody>(); }

// Touching the player knocks the tomb away and removes it two game seconds later; touching the
// ground stops its movement.
void TombScript::OnTriggerEnter(engine::Collider& other) {
    if (other.object().CompareTag("Player")) {
        if (TombRigidbody) TombRigidbody->AddForce({10, 10, 10}, engine::ForceMode::Impulse);
        RemoveTomb(2, TombIndex);
    } else if (other.object().CompareTag("ground") && TombRigidbody) {
        TombRigidbody->SetVelocity({0, 0, 0});
    }
}

void TombScript::RemoveTomb(float time, int) {
    // A tomb that lies hidden has nothing to remove, and its routine could not run.
    if (!object().ActiveInHierarchy()) return;
    StartRoutine(RemoveLater(time));
}

engine::Routine TombScript::RemoveLater(float time) {
    co_await engine::GameSeconds(time);
    if (TombRigidbody) TombRigidbody->SetVelocity({0, 0, 0});
    transform().SetPosition({0, 0, 0});
    // Comes last because it hands the tomb back to the pool, already stopped and moved to the
    // origin.
    object().SetActive(false);
}
