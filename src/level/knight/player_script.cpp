/*
 * Runs the knight through a level: movement, jumps, contacts, hits, death and resets. OnFrame
 * moves him by his transform, while OnPhysicsStep finds the ground and then lets Jump act on the
 * rigid body. Trigger contacts lead to combos, checkpoints, victory or TakeHit, and a hit that
 * takes the last life starts the Death routine, which hides him and hands over to EndDeath.
 * ResetToStart and ResetToCheckpoint both go through Reset, which can interrupt that routine. The
 * flags grounded, isDead, winGame, isHit and startDeath decide which contacts and requests still
 * count.
 */
#include "level/knight/player_script.h"

#include <cmath>

#include "core/analytics.h"
#include "core/character_database.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/balloon_script.h"
#include "level/hud/combo_counter.h"
#include "level/hud/death_panel.h"
#include "level/hud/king_control.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/hud/victory_control.h"
#include "level/knight/knight_lines.h"
#include "level/knight/player_input.h"
#include "level/knight/steps.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"
#include "level/share/screen_capture.h"
#include "services/game_center_register_control.h"
#include "ui/pop_up.h"

namespace {

constexpr uint32_t kGroundMask = 1u << 10;
constexpr float kMaxRiseSpeed = 5;  ///< units per second; faster rises are cut to exactly this
constexpr float kFlashTime = 0.3f;  ///< game seconds tinted after a hit
constexpr float kGraceTime = 0.7f;  ///< then hazards are still ignored for this long
constexpr float kSlideMin = 2;      ///< the death slide lasts at least this long once he lies still
constexpr float kSlideMax = 2.5f;   ///< and never longer than this
constexpr float kDeadPause = 1.5f;  ///< hidden, before the death panel opens
// Lies after the longest slide, 2.5, and before the earliest death panel, 2 + 1.5 = 3.5; counted
// in the same seconds, it falls while he is hidden.
constexpr float kSnapshotDelay = 2.75f;

template <class T>
T* Opt(const engine::Ref<T>& r) {
    return r.Get();
}

}  // namespace

void PlayerScript::Describe(engine::Type<PlayerScript>& t) {
    t.Order(-20)
        .Field("parentingDetectArea", &PlayerScript::parentingDetectArea)
        .Field("MaxXSpeed", &PlayerScript::MaxXSpeed)
        .Field("JumpForce", &PlayerScript::JumpForce)
        .Field("LongJumpForce", &PlayerScript::LongJumpForce)
        .Field("LongJumpLimitTime", &PlayerScript::LongJumpLimitTime)
        .Field("SlowJumpChance", &PlayerScript::SlowJumpChance)
        .Field("SlowJumpTimeScale", &PlayerScript::SlowJumpTimeScale)
        .Field("ShieldParticle", &PlayerScript::ShieldParticle)
        .Field("hitColor", &PlayerScript::hitColor)
        .Field("FartSounds", &PlayerScript::FartSounds)
        .Field("FastParticle", &PlayerScript::FastParticle)
        .Field("RunParticle", &PlayerScript::RunParticle)
        .Field("StopParticle", &PlayerScript::StopParticle)
        .Field("LandParticle", &PlayerScript::LandParticle)
        .Field("HitParticle", &PlayerScript::HitParticle)
        .Field("FartParticle", &PlayerScript::FartParticle)
        .Field("DeathParticle", &PlayerScript::DeathParticle)
        .Field("groundBoxCenter", &PlayerScript::groundBoxCenter)
        .Field("groundBoxSize", &PlayerScript::groundBoxSize)
        .Field("m_MaxDistance", &PlayerScript::m_MaxDistance)
        .Field("Balloons", &PlayerScript::Balloons)
        .Operation("ResetToStart", &PlayerScript::ResetToStart)
        .Operation("ResetToCheckpoint", &PlayerScript::ResetToCheckpoint);
}

// ---- Creation ----

void PlayerScript::OnCreate() {
    // The first knight stays the shared instance. A second one destroys itself and returns before
    // it can replace him.
    if (PlayerScript* other = s_instance.Get(); other && other != this) {
        object().Destroy();
        return;
    }
    s_instance = this;
    ControlEnabled = false;
    rb = object().Get<engine::RigidBody>();
    for (auto* c : object().GetAll<engine::CapsuleCollider>())
        if (c != parentingDetectArea.Get()) {
            characterCollider = c;
            break;
        }
}

// Jump draws its slow jumps from luck_. It is seeded at the first run and in ResetToStart but not
// in ResetToCheckpoint, so a retry from a checkpoint goes on with the sequence where it stood.
void PlayerScript::DealLuck() {
    // With a chosen seed (a replay, the checker) every start of a level draws the same slow jumps
    // whatever the menus and sounds drew before, so that a stored run wins in any launch.
    const engine::Scene* scene = object().GetScene();
    luck_.Seed(engine::Random::SeedFor(scene ? scene->Name() : std::string()));
}

// Needs the IngameManager to exist already, since the hub is used without a test. Without a
// current character no model is spawned, and lives and double jump keep their defaults.
void PlayerScript::OnFirstRun() {
    DealLuck();
    IngameManager& hub = *IngameManager::Instance();
    playerInput = hub.PlayerInput;
    comboManager = hub.ComboManager;
    if (comboManager) GameInfo = comboManager->object().Get<CheckpointTracker>();
    scriptButton = hub.ButtonManager;
    graveyard = hub.GraveyardManager;
    minimapManager = hub.MinimapManager;
    KnightLines = object().Get<::KnightLines>();
    steps = object().Get<Steps>();

    if (const CharacterAsset* character = CharacterDatabase::CurrentCharacter()) {
        HasDoubleJump = character->DoubleJump();
        maxLives = currentLives = character->MaximumLifes();
        hitSounds = character->HitSounds();
        if (engine::Object* model = engine::SceneLoader::Spawn(character->CharacterPrefab(), &object())) {
            model->transform().SetLocalPosition(glm::vec3(0));
            model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            animator = model->GetInChildren<engine::Animator>(true);
            model_ = model;
        }
    }
}

// The references are cached by the first call that finds any; after an empty result the next call
// looks again. Renderers destroyed since then are left out of the returned list.
std::vector<engine::render::SkinnedMeshRenderer*> PlayerScript::Renderers() {
    // The model's node objects may be built after the model is spawned, so they are looked up when used.
    if (renderers.empty() && model_)
        for (auto* r : model_->GetAllInChildren<engine::render::SkinnedMeshRenderer>(true)) renderers.emplace_back(r);
    std::vector<engine::render::SkinnedMeshRenderer*> out;
    for (auto& r : renderers)
        if (auto* p = r.Get()) out.push_back(p);
    return out;
}

void PlayerScript::OnDestroy() {
    for (auto& [p, h] : particleRuns_) StopRoutine(h);
}

// The bounds are exclusive: 1,000 still gives 1 and 1,001 gives 8; 42,000 gives 8 and 42,001 gives
// 12.
int PlayerScript::DistanceMultiplier(int64_t T) {
    return T > 5'000'000 ? 32 : T > 1'000'000 ? 24 : T > 500'000 ? 18 : T > 42'000 ? 12 : T > 1'000 ? 8 : 1;
}

bool PlayerScript::IsBlackKnight() const {
    const CharacterAsset* c = CharacterDatabase::CurrentCharacter();
    return c && c->Character() == BlackKnight;
}

// ---- Properties ----

void PlayerScript::SetGrounded(bool v) {
    // Called in each physics step with the result of the ground cast, and with true from Reset.
    // The landing effects belong to the change from air to ground, so grounded is stored last,
    // after the test has read its old value. The jump state is cleared on every grounded call.
    if (auto* a = Opt(animator)) a->SetBool("Grounded", v);
    if (v) {
        if (!grounded) {
            StartParticle(LandParticle);
            if (auto* s = Opt(steps)) {
                s->canPlayStep = true;
                s->PlayStepSound();
                s->canPlayStep = true;
            }
        }
        DoubleJumped = CanLongJump = CanDoubleJump = false;
        jumpCounter = 0;
    } else if (HasDoubleJump && !DoubleJumped && !CanDoubleJump && jumpCounter == 0) {
        // He left the ground without jumping: the air jump is his.
        CanDoubleJump = true;
    }
    grounded = v;
}

void PlayerScript::SetIsDead(bool v) {
    isDead = v;
    if (auto* a = Opt(animator)) a->SetBool("Death", v);
}

void PlayerScript::SetWinGame(bool v) {
    winGame = v;
    if (auto* a = Opt(animator)) a->SetBool("WinGame", v);
}

void PlayerScript::SetShowRender(bool show) {
    for (auto* r : Renderers()) r->SetEnabled(show);
}

int PlayerScript::Progress() const {
    IngameManager* hub = IngameManager::Instance();
    if (!hub || !hub->StartPos) return 0;
    return hub->LevelLength -
           IngameManager::HalfDistanceCeil(transform().Position(), hub->StartPos->transform().Position());
}

// ---- Movement ----

void PlayerScript::OnFrame(float dt) {
    if (ControlEnabled) {
        Torvane::Inputs::PlayerInput& input = *playerInput;
        const glm::vec3 forward = transform().Forward();
        if (engine::Object* belt = treadmill.Get()) {
            // A belt carries him at half of MaxXSpeed, forwards if its local y angle is about 0
            // and backwards otherwise, even while he stands. With MaxXSpeed 4 and SpeedFactor 1 he
            // runs at 4 + 2 = 6 or 4 - 2 = 2.
            const float s = std::abs(belt->transform().LocalEulerAngles().y) < 1e-3f ? 1.0f : -1.0f;
            transform().SetPosition(transform().Position() + forward * (MaxXSpeed * 0.5f * s * dt));
        }
        const bool stopping = input.IsStoping();
        if (stopping) {
            StopTime += dt;
            if (auto* b = Opt(Balloons)) b->SaySentence(SentenceType::Generic);
            if (IngameManager* hub = IngameManager::Instance())
                if (auto* king = Opt(hub->KingManager)) king->ShowKing(KingMood::Stop);
        } else {
            transform().SetPosition(transform().Position() + forward * (MaxXSpeed * SpeedFactor * dt));
            if (auto* a = Opt(animator)) {
                const float t = a->GetCurrentStateInfo(0).normalizedTime;
                if (grounded && (t <= 0.3f || t >= 0.7f))
                    if (auto* s = Opt(steps)) s->PlayStepSound();
            }
            if (auto* b = Opt(Balloons)) b->SaySentence(SentenceType::Run);
            // Takes back the small shift that Stop gives the collider; Stop leaves the Black
            // Knight's alone.
            if (!IsBlackKnight())
                if (auto* c = Opt(characterCollider)) c->center = {0, c->center.y, 0};
        }
        if (grounded && !stopping) StartParticle(RunParticle);
        if (auto* a = Opt(animator)) {
            a->SetFloat("Speed", stopping ? 0.0f : 5.0f);
            a->SetFloat("SpeedY", rb->Velocity().y);
            a->SetBool("isPausing", stopping);
            a->SetBool("esteirahit", treadmill.Get() != nullptr);
        }
    }
    // The cap stands outside the control test, so it also holds while control is off. It replaces
    // the whole velocity, sideways parts included; running is unaffected, since that moves the
    // transform. Once death starts, the body keeps the push given in TakeHit.
    if (auto* body = Opt(rb); body && body->Velocity().y > kMaxRiseSpeed && !startDeath)
        body->SetVelocity({0, kMaxRiseSpeed, 0});
}

// The ground has to be known before Jump is asked, since Jump chooses its case by grounded. Jump
// is called in each step while the request is held, not once per press.
void PlayerScript::OnPhysicsStep(float) {
    const glm::vec3 origin = transform().Position() + groundBoxCenter;
    m_Hit = {};
    SetGrounded(
        engine::Physics::SphereCast(origin, groundBoxSize.y, -transform().Up(), m_MaxDistance, kGroundMask, m_Hit));
    if (!isDead && playerInput && playerInput->IsJumping()) Jump();
}

// A held request meets the cases in order. On the ground it gives the impulse and returns; later
// airborne steps add the long push while CanLongJump lasts; the air jump needs CanDoubleJump,
// which PlayerInput sets when the finger is lifted, or SetGrounded when he left the ground without
// a jump.
void PlayerScript::Jump() {
    if (grounded && jumpCounter == 0) {
        rb->AddForce({0, JumpForce, 0}, engine::ForceMode::Impulse);
        if (auto* k = Opt(KnightLines)) k->PlaySound(KnightLines::SoundTrigger::Jump, true);
        CanLongJump = true;
        jumpCounter += 1;
        PrefKeys::SetTotalJumps(PrefKeys::TotalJumps() + 1);
        GameCenterRegisterControl::RegisterJumpProgress();
        // SlowJumpChance is a percentage: with 25, about one jump in four draws a number at or
        // below it.
        canSlowJump = luck_.Range(0.0f, 100.0f) <= SlowJumpChance;
        if (canSlowJump) {
            // Read before the scale is changed, because SlowJump puts this value back when it
            // ends.
            slowJumpFoundScale_ = engine::Time::TimeScale();
            engine::Time::SetTimeScale(SlowJumpTimeScale);
            StartRoutine(SlowJump());
        }
        return;
    }
    if (!grounded && CanLongJump) {
        StartRoutine(LongJumpTimer());
        rb->AddForce({0, LongJumpForce * 10, 0}, engine::ForceMode::Force);
        return;
    }
    // A ground jump and an air jump bring jumpCounter to 2, which refuses a third even if a late
    // LongJumpTimer has cleared DoubleJumped. After walking off an edge the air jump brings it
    // only to 1, and DoubleJumped does the refusing.
    if (!grounded && jumpCounter <= 1 && HasDoubleJump && !DoubleJumped && CanDoubleJump) {
        // The vertical speed is dropped first, so that the lift is the same whether he was rising
        // or falling. A rise above kMaxRiseSpeed is still cut in OnFrame.
        const glm::vec3 v = rb->Velocity();
        rb->SetVelocity({v.x, 0, 0});
        rb->AddForce({0, 2 * JumpForce, 0}, engine::ForceMode::Impulse);
        DoubleJumped = true;
        CanDoubleJump = false;
        jumpCounter += 1;
        StartParticle(LandParticle);
        PrefKeys::SetTotalJumps(PrefKeys::TotalJumps() + 1);
        PrefKeys::SetTotalDoubleJumps(PrefKeys::TotalDoubleJumps() + 1);
        GameCenterRegisterControl::RegisterJumpProgress();
    }
}

// Jump starts one of these in every pushing step; the first to end closes the push, unless lifting
// the finger did so before. A knight without the double jump has it marked as used.
engine::Routine PlayerScript::LongJumpTimer() {
    co_await engine::GameSeconds(LongJumpLimitTime);
    CanLongJump = false;
    DoubleJumped = !HasDoubleJump;
}

engine::Routine PlayerScript::SlowJump() {
    // It starts in the step of the jump, while he still counts as grounded, so the first look ends it.
    for (;;) {
        PowerUp active = PowerUp::None;
        if (IngameManager* hub = IngameManager::Instance())
            if (auto* p = Opt(hub->PowerUpManager)) active = p->ActivePower;
        if (!canSlowJump || grounded || isDead || winGame || active == PowerUp::Fast || active == PowerUp::Slow) {
            canSlowJump = true;
            // The scale it found, so that a running Slow keeps its own.
            engine::Time::SetTimeScale(slowJumpFoundScale_);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// In the air the request is dropped, but PlayerInput repeats it each frame, so a half held during
// a jump stops him at landing. The inner block runs once per stop, because the flag stays set
// until the finger is lifted or a reset clears it; without that test StopCount and the stored
// total would rise every frame.
void PlayerScript::Stop() {
    if (!grounded) return;
    Torvane::Inputs::PlayerInput& input = *playerInput;
    if (!input.IsStoping()) {
        if (auto* k = Opt(KnightLines)) k->PlaySound(KnightLines::SoundTrigger::Stop, !IsBlackKnight());
        PrefKeys::SetTotalStops(PrefKeys::TotalStops() + 1);
        GameCenterRegisterControl::RegisterStopProgress();
        StopCount += 1;
        if (auto* s = Opt(steps)) s->canPlayStep = true;
        StartParticle(StopParticle);
        if (!IsBlackKnight())
            if (auto* c = Opt(characterCollider)) c->center = {0, c->center.y, 0.08f};
    }
    input.SetIsStoping(true);
}

void PlayerScript::Fart() {
    StartParticle(FartParticle);
    const int n = static_cast<int>(FartSounds.size());
    if (n == 0) return;
    const int index = n == 1 ? 0 : engine::Random::Range(0, n - 1);
    if (SoundManager* hub = SoundManager::instance.Get())
        if (auto* src = Opt(hub->sfxSource)) src->PlayOneShot(FartSounds[index]);
}

// Sets him 0.3 above the checkpoint at his own depth and leaves him stopped until the run is
// started again. The distance start moves along, so that Death does not count the teleport as
// ground he ran.
void PlayerScript::StoppedByTeleport() {
    const glm::vec2 cp = IngameManager::Instance()->CheckPoints->CurrentCheckpoint();
    const glm::vec3 at{cp.x, cp.y + 0.3f, transform().Position().z};
    transform().SetPosition(at);
    v3DistanceRanStartPos = at;
    HideBalloon();
    ControlEnabled = false;
    if (auto* a = Opt(animator)) a->SetFloat("Speed", 0);
    playerInput->SetIsStoping(true);
    playerInput->SetIsJumping(false);
    if (auto* sb = Opt(scriptButton))
        if (auto* start = Opt(sb->startRunButton)) start->SetActive(true);
}

void PlayerScript::HideBalloon() {
    if (auto* b = Opt(Balloons)) {
        if (auto* bg = Opt(b->Background)) bg->SetEnabled(false);
        if (auto* text = Opt(b->BalloonMessage)) text->SetText("");
    }
}

void PlayerScript::StartParticle(const engine::Ref<engine::render::ParticleSystem>& p) {
    engine::render::ParticleSystem* ps = p.Get();
    if (!ps) return;
    // Asked every frame while he runs: one run per effect, its end moved on by each request, so that
    // an earlier request's end never hides what a later one shows.
    engine::RoutineHandle& h = particleRuns_[ps];
    StopRoutine(h);
    h = StartRoutine(ActivateParticle(p));
}

// The reference is taken by value because the routine outlives the caller's argument. The effect
// can be destroyed during the wait, so it is looked up again before it is stopped.
engine::Routine PlayerScript::ActivateParticle(engine::Ref<engine::render::ParticleSystem> particle) {
    engine::render::ParticleSystem* ps = particle.Get();
    if (!ps) co_return;
    if (!ps->object().ActiveSelf()) ps->object().SetActive(true);
    if (!ps->IsPlaying()) ps->Play();
    co_await engine::GameSeconds(ps->duration);
    if ((ps = particle.Get())) {
        ps->Stop();
        ps->object().SetActive(false);
    }
}

// ---- Contacts ----

bool PlayerScript::FirstContact(engine::Collider& other, int change) {
    // His body and the platform detector may both touch one trigger; it counts once.
    int& n = contacts_[&other];
    // When body and detector enter one trigger, n goes from 0 to 1, which reports true, then to 2,
    // which does not. Leaving takes it to 1, unreported, then to 0, reported as the last; the
    // entry is erased there, so the next touch is a first again.
    const bool first = n == 0 && change > 0;
    n += change;
    const bool last = n <= 0;
    if (last) contacts_.erase(&other);
    return change > 0 ? first : last;
}

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    // Counted before the tests for winning and death, so that entries made in those states still
    // pair with their exits.
    if (!FirstContact(other, +1)) return;
    if (winGame || isDead) return;
    engine::Object& o = other.object();
    IngameManager& hub = *IngameManager::Instance();
    if (o.CompareTag("combo")) {
        comboManager->Combo(other);
        const bool plainVoice = CharacterDatabase::CurrentCharacter() == CharacterDatabase::GetAt(1);
        if (auto* k = Opt(KnightLines)) k->PlaySound(KnightLines::SoundTrigger::Combo, !plainVoice);
        if (auto* king = Opt(hub.KingManager)) king->ShowKing(KingMood::Combo);
        if (auto* b = Opt(Balloons)) b->SaySentence(SentenceType::Combo);
    } else if (o.CompareTag("esteira")) {
        if (!treadmill) treadmill = &o;
    } else if (o.CompareTag("check")) {
        hub.CheckPoints->SetCheckpoint(o, true);
        if (auto* tracker = Opt(GameInfo)) {
            tracker->stoppedTime = StopTime;
            tracker->stopCount = StopCount;
            tracker->CheckPass();
        }
        PrefKeys::SetTotalCheckpoints(PrefKeys::TotalCheckpoints() + 1);
    } else if (o.CompareTag("WinGame")) {
        const bool plainVoice = CharacterDatabase::CurrentCharacter() == CharacterDatabase::GetAt(1);
        if (auto* k = Opt(KnightLines)) k->PlaySound(KnightLines::SoundTrigger::Win, !plainVoice);
        if (auto* king = Opt(hub.KingManager)) {
            king->HideKing();
            king->ShowKing(KingMood::Victory);
        }
        SetWinGame(true);
        ControlEnabled = false;
        if (auto* b = Opt(Balloons)) b->SaySentence(SentenceType::Win);
        GameCenterRegisterControl::RegisterRunProgress();
        hub.VictoryManager->FinishLevel();
    } else if (o.CompareTag("sword")) {
        // ShieldActive and invulnerable are not tested here: TakeHit sorts those cases, and a
        // blade's entry is what spends the shield.
        if (!isDead && !startDeath && !isHit) TakeHit(other);
    }
}

// A blade he stays inside brings no second entry, so this hits him again once the grace after the
// last blow is over.
void PlayerScript::OnTriggerStay(engine::Collider& other) {
    if (winGame || isDead) return;
    if (other.object().CompareTag("sword") && !startDeath && !isHit && !ShieldActive && !invulnerable) TakeHit(other);
}

void PlayerScript::OnTriggerExit(engine::Collider& other) {
    if (!FirstContact(other, -1)) return;
    if (other.object().CompareTag("esteira")) treadmill = nullptr;
}

// ---- Hits and death ----

void PlayerScript::TakeHit(engine::Collider& hazard) {
    // The cases are tried in this order: the shield gives a second of invulnerability, the
    // invincible option shows the blow without its cost, invulnerable ignores it, and only the
    // last takes a life. The voice at the start and the push at the end belong to all four.
    const bool plainVoice = CharacterDatabase::CurrentCharacter() == CharacterDatabase::GetAt(1);
    if (auto* k = Opt(KnightLines)) k->PlaySound(KnightLines::SoundTrigger::Die, !plainVoice);
    const bool invincible = Settings::Invincible();
    if (ShieldActive) {
        if (auto* s = Opt(ShieldParticle)) s->SetActive(false);
        StartRoutine(Invunerable(1));
    } else if (invincible) {
        StartParticle(HitParticle);
        StartRoutine(FlashOnHit());
        if (auto* a = Opt(animator)) a->SetTrigger("Hit");
    } else if (invulnerable) {
    } else {
        currentLives -= 1;
        StartParticle(HitParticle);
        StartRoutine(FlashOnHit());
        // A flinch on top of whatever he is doing; a fatal blow's fall starts from it.
        if (auto* a = Opt(animator)) a->SetTrigger("Hit");
        if (hitSounds && hitSounds->Length() > 0)
            if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySingle(hitSounds->GetRandom(), true);
        OnHit.Raise();
    }
    if (!ShieldActive && !invincible) invulnerable = false;

    const bool right = transform().InverseTransformPoint(hazard.transform().Position()).x > 0;
    if (currentLives < 1) {
        IngameManager& hub = *IngameManager::Instance();
        hub.Clock->ControlTime = false;
        StartRoutine(Death());
        if (auto* input = Opt(playerInput)) input->object().SetActive(false);
        if (auto* king = Opt(hub.KingManager)) king->ShowKing(KingMood::Die);
        if (auto* a = Opt(animator)) {
            a->SetBool("IsHitRight", right);
            a->SetTrigger("DeathBegin");
        }
        if (auto* m = Opt(minimapManager)) m->PlaceMinimapTomb();
        if (!hub.isTutorial)
            if (auto* shot = Opt(hub.ScreenCapture)) shot->TakeSnapshotDelayed(kSnapshotDelay);
    }
    // Follows surviving and fatal blows alike, but only if he has little sideways speed. The
    // upward 5 equals kMaxRiseSpeed and so is not cut in OnFrame.
    if (std::abs(rb->Velocity().x) < 1) {
        rb->SetVelocity(glm::vec3(0));
        rb->SetVelocity({right ? 6.0f : -6.0f, 5, 0});
    }
}

void PlayerScript::Tint(engine::Color c) {
    for (auto* r : Renderers()) r->SetColor("_Color", c);
}

// isHit covers 0.3 + 0.7 = 1 game second, in which both trigger handlers ignore blades; the tint
// covers only the first part.
engine::Routine PlayerScript::FlashOnHit() {
    isHit = true;
    Tint(hitColor);
    co_await engine::GameSeconds(kFlashTime);
    Tint(defaultColor);
    co_await engine::GameSeconds(kGraceTime);
    isHit = false;
}

// ShieldActive stays set until the wait is over, so OnTriggerStay does not hit him through a
// shield just spent.
engine::Routine PlayerScript::Invunerable(float seconds) {
    invulnerable = true;
    co_await engine::GameSeconds(seconds);
    invulnerable = false;
    ShieldActive = false;
}

// Runs in three stretches: the bookkeeping at once, the slide step by step until he lies still,
// and the hidden pause before EndDeath. isDead stays set past the end and is cleared by Reset.
engine::Routine PlayerScript::Death() {
    IngameManager& hub = *IngameManager::Instance();
    if (auto* tracker = Opt(GameInfo)) tracker->deaths += 1;
    ControlEnabled = false;
    // Lifts the rise cap in OnFrame and tells EndDeath that a tomb is owed.
    startDeath = true;
    SetIsDead(true);
    treadmill = nullptr;
    OnDeath.Raise();

    PrefKeys::SetTotalDeaths(PrefKeys::TotalDeaths() + 1);
    if (!grounded) PrefKeys::SetTotalAirDeaths(PrefKeys::TotalAirDeaths() + 1);
    const int64_t T = PrefKeys::TotalDistanceRan();
    // The distance loses its fraction before it is multiplied: 30.7 units with T at 50,000 give 30
    // * 12 = 360, so 50,360 is stored. The sum is made in 64 bits and held to INT32_MAX, because
    // the stored total has 32.
    int64_t d = static_cast<int64_t>(std::abs(transform().Position().x - v3DistanceRanStartPos.x));
    d *= DistanceMultiplier(T);
    PrefKeys::SetTotalDistanceRan(static_cast<int32_t>(std::min<int64_t>(T + d, INT32_MAX)));
    GameCenterRegisterControl::RegisterDeathProgress();
    GameCenterRegisterControl::RegisterAirDeathProgress();
    GameCenterRegisterControl::RegisterRunProgress();
    const CharacterAsset* character = CharacterDatabase::CurrentCharacter();
    Analytics::StageEvent(WorldDatabase::CurrentLevel(), Analytics::StageEventType::CharUsed,
                          static_cast<int32_t>(character ? character->Id() : 0));

    if (auto* panel = Opt(hub.DeathPanel)) panel->SetButtons(true);
    if (auto* b = Opt(Balloons)) b->SaySentence(SentenceType::Death);
    if (auto* sb = Opt(scriptButton))
        if (auto* pause = Opt(sb->pauseButton)) pause->SetActive(false);
    if (auto* p = Opt(hub.PowerUpManager)) {
        p->SetSlotHat(false);
        p->EndAllEffects();
    }

    // The slide ends past 2 seconds if he is nearly still and past 2.5 in any case, so a body that
    // keeps moving cannot hold up the death. deathPosition is renewed in each step, which gives
    // EndDeath a place for the tomb if the slide is cut short.
    for (;;) {
        const glm::vec3 v = rb->Velocity();
        if ((std::abs(v.x) < 0.1f && std::abs(v.y) < 0.1f && DeathTime > kSlideMin) || DeathTime > kSlideMax) break;
        DeathTime += engine::Time::FixedDeltaTime();
        deathPosition = transform().Position();
        co_await engine::NextPhysicsStep{};
    }

    // EndDeath places the tomb if this point was never reached; placedTomb keeps the two from both
    // doing it.
    if (!placedTomb) {
        if (auto* g = Opt(graveyard)) g->PlaceTomb(deathPosition + glm::vec3(0, 0.5f, 0));
        placedTomb = true;
    }
    StartParticle(DeathParticle);
    // Gravity goes off with the colliders; left on, it would pull him through the ground during
    // the pause.
    SetColliders(false);
    rb->useGravity = false;
    SetShowRender(false);
    if (auto* m = Opt(minimapManager)) {
        for (auto& sign : m->Checkpoints())
            if (auto* s = sign.Get()) {
                if (auto* a = s->object().Get<engine::Animator>()) a->SetEnabled(false);
                s->transform().SetLocalScale(glm::vec3(0.8f));
            }
        if (auto* a = Opt(m->knightAnim)) a->SetBool("Death", true);
    }
    co_await engine::GameSeconds(kDeadPause);
    // EndDeath stops all routines, this one among them, so it has to be the last step.
    EndDeath();
}

void PlayerScript::SetColliders(bool on) {
    if (auto* c = Opt(characterCollider)) c->SetEnabled(on);
    if (auto* c = Opt(parentingDetectArea)) c->SetEnabled(on);
}

// Called at the end of Death and from Reset, which may come in the middle of it. A stopped
// FlashOnHit can no longer clear isHit, so that is done here. The tomb test reads startDeath and
// placedTomb and must come before they are cleared.
void PlayerScript::EndDeath() {
    StopAllRoutines();
    particleRuns_.clear();
    if (startDeath && !placedTomb)
        if (auto* g = Opt(graveyard)) g->PlaceTomb(deathPosition + glm::vec3(0, 0.5f, 0));
    placedTomb = startDeath = isHit = false;
    if (IngameManager* hub = IngameManager::Instance())
        if (auto* panel = Opt(hub->DeathPanel)) panel->Death();
    DeathTime = 0;
    treadmill = nullptr;
}

// ---- Resets ----

void PlayerScript::Reset() {
    // Brings back lives, body, looks and flags, but neither moves him nor sets ControlEnabled; the
    // position is the callers' part. LimbManager answers OnReset by restoring armour.
    OnReset.Raise();
    currentLives = maxLives;
    rb->SetVelocity(glm::vec3(0));
    SetColliders(true);
    rb->useGravity = true;
    SetShowRender(true);
    EndDeath();
    IngameManager& hub = *IngameManager::Instance();
    // EndDeath has stopped the routine that would have hidden this effect.
    if (auto* d = Opt(DeathParticle)) d->object().SetActive(false);
    // Has to follow EndDeath, which calls Death on the same panel.
    if (auto* panel = Opt(hub.DeathPanel)) panel->object().SetActive(false);
    // FlashOnHit may have been stopped while he was still tinted.
    Tint(defaultColor);
    if (auto* a = Opt(animator)) a->SetFloat("Speed", 0);
    // Clears the jump state as well; if he was in the air, the landing effects play.
    SetGrounded(true);
    SetWinGame(false);
    SetIsDead(false);
    playerInput->SetIsStoping(false);
    playerInput->SetIsJumping(false);
    if (auto* p = Opt(hub.PowerUpManager)) p->EndAllEffects();
    HideBalloon();
    // isDead is false by now, so this takes the minimap knight out of his death state.
    if (auto* m = Opt(minimapManager))
        if (auto* a = Opt(m->knightAnim); a && a->object().ActiveInHierarchy()) a->SetBool("Death", isDead);
}

// Clears the clock, the stop totals, the tracker, the checkpoints and the combo, so that nothing
// of the last run is carried over. Death measures the distance run from the start position stored
// here.
void PlayerScript::ResetToStart() {
    OnRetry.Raise();
    DealLuck();
    IngameManager& hub = *IngameManager::Instance();
    hub.Clock->PlayTime = 0;
    StopCount = 0;
    StopTime = 0;
    if (auto* tracker = Opt(GameInfo)) tracker->Reset();
    Reset();
    hub.CheckPoints->ResetAllCheckpoints();
    comboManager->ResetCombo();
    const glm::vec3 start = hub.StartPos->transform().Position();
    transform().SetPosition(start);
    v3DistanceRanStartPos = start;

    // A character without a text below gets no pop-up, but the flag is cleared and the event
    // raised for him as well.
    if (PrefKeys::CharacterFirstUse()) {
        const auto active = static_cast<Characters>(PrefKeys::ActiveCharacter());
        const char* title = nullptr;
        const char* message = nullptr;
        const char* portrait = nullptr;  // shown beside the words...
        const char* knack = nullptr;     // ...and across from it, the jump he adds
        switch (active) {
            case BlackKnight:
                title = "This is the Black Knight!";
                message = "DOUBLE LIFE! survive one hit and keep running.";
                portrait = "sprites/portrait_black_knight.png";
                break;
            case Jester:
                title = "This is the Jester!";
                message = "DOUBLE JUMP! Jump and jump again.";
                portrait = "sprites/portrait_jester.png";
                knack = "sprites/hint_jump.png";
                break;
            case IronJester:
                title = "This is the Iron Jester!";
                message = "DOUBLE LIFE and DOUBLE JUMP! Tough as a cookie, light as a feather.";
                portrait = "sprites/portrait_iron_jester.png";
                knack = "sprites/hint_jump.png";
                break;
            default:
                break;
        }
        if (title) {
            PopUp::Details details = PopUp::Create(title, message, {});
            details.leftTopImg = engine::Assets::Load<engine::render::Sprite>(portrait);
            if (knack) details.rightTopImg = engine::Assets::Load<engine::render::Sprite>(knack);
            PopUp::Display(details);
        }
        // Stored before anyone hears of it, so that a listener reading the store counts this use.
        PrefKeys::SetCharacterFirstUse(false);
        OnCharacterFirstUse.Raise(active);
    }
}

// Takes the clock and the stop totals back to what the tracker holds, the stop totals being those
// stored by OnTriggerEnter at a checkpoint; without a tracker they stay as they are. The distance
// start moves to the checkpoint with him.
void PlayerScript::ResetToCheckpoint() {
    IngameManager& hub = *IngameManager::Instance();
    CheckpointTracker* tracker = Opt(GameInfo);
    if (tracker) hub.Clock->PlayTime = tracker->ellapsedTime;
    const glm::vec2 cp = hub.CheckPoints->CurrentCheckpoint();
    const glm::vec3 at{cp.x, cp.y + 0.3f, transform().Position().z};
    transform().SetPosition(at);
    v3DistanceRanStartPos = at;
    if (tracker) {
        StopTime = tracker->stoppedTime;
        StopCount = tracker->stopCount;
        tracker->CheckUse();
    }
    Reset();
}
