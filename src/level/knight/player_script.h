#pragma once
// The knight of a level. He runs forward by himself (his forward axis is the world's +x, the object
// turned 90 degrees about y): each frame his placement moves along it while physics lifts, drops and
// pushes him. The player only stops him and makes him jump. This class also takes his hits, lives,
// death and the three resets.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <vector>

#include "core/characters.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace Torvane::Inputs {
class PlayerInput;
}
class ComboCounter;
class CheckpointTracker;
class ScriptButton;
class KnightLines;
class Steps;
class Graveyard;
class MinimapControl;
class BalloonScript;
class SoundDatabase;

class PlayerScript : public engine::Component {
public:
    /// The knight of the loaded level; a destroyed knight reads as none.
    static PlayerScript* Instance() { return s_instance.Get(); }

    static inline engine::Event<> OnHit;
    static inline engine::Event<> OnReset;
    static inline engine::Event<> OnRetry;
    static inline engine::Event<> OnDeath;
    static inline engine::Event<Characters> OnCharacterFirstUse;

    // ---- Scene values ----
    engine::Ref<engine::CapsuleCollider> parentingDetectArea;  ///< what carrying platforms detect
    float MaxXSpeed = 4.88f;                                   ///< units per second of game time
    float JumpForce = 2800;                                    ///< impulse of the jump from the ground
    float LongJumpForce = 1400;                                ///< applied ×10 each step while held
    float LongJumpLimitTime = 0.28f;                           ///< game seconds of long jump
    float SlowJumpChance = 10;                                 ///< percent, at each jump from the ground
    float SlowJumpTimeScale = 0.5f;
    engine::Ref<engine::Object> ShieldParticle;
    float DeathTime = 0;  ///< seconds into the death slide
    engine::Color hitColor{1, 0.35f, 0.3f, 1};
    std::vector<std::shared_ptr<engine::AudioClip>> FartSounds;
    engine::Ref<engine::render::ParticleSystem> FastParticle, RunParticle, StopParticle, LandParticle, HitParticle,
        FartParticle, DeathParticle;
    glm::vec3 groundBoxCenter{0};
    glm::vec3 groundBoxSize{0};  ///< y is the probe's radius
    float m_MaxDistance = 100;   ///< length of the ground probe
    engine::Ref<BalloonScript> Balloons;

    // ---- Taken when he first runs ----
    engine::Ref<engine::CapsuleCollider> characterCollider;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<Torvane::Inputs::PlayerInput> playerInput;
    engine::Ref<ComboCounter> comboManager;
    engine::Ref<CheckpointTracker> GameInfo;
    engine::Ref<ScriptButton> scriptButton;
    engine::Ref<::KnightLines> KnightLines;
    engine::Ref<Steps> steps;
    engine::Ref<Graveyard> graveyard;
    engine::Ref<MinimapControl> minimapManager;
    std::shared_ptr<SoundDatabase> hitSounds;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::render::SkinnedMeshRenderer>> renderers;

    // ---- Run state ----
    bool ControlEnabled = false;
    int maxLives = 1, currentLives = 1;
    float SpeedFactor = 1;
    bool HasDoubleJump = false;
    bool DoubleJumped = false;
    bool CanLongJump = false;
    bool CanDoubleJump = false;
    int jumpCounter = 0;
    bool canSlowJump = true;
    /// Whose jumps go slow: drawn from his own stream, dealt afresh at each start of the level.
    engine::RandomStream luck_;
    bool ShieldActive = false;
    bool invulnerable = false;
    bool isHit = false;
    bool startDeath = false;
    bool placedTomb = false;
    glm::vec3 deathPosition{0};
    engine::Color defaultColor{1, 1, 1, 1};
    int StopCount = 0;
    float StopTime = 0;  ///< game seconds stopped in this run
    engine::Ref<engine::Object> treadmill;
    engine::RaycastHit m_Hit;
    glm::vec3 v3DistanceRanStartPos{0};

    static void Describe(engine::Type<PlayerScript>& t);
    /// The factor of a death's distance by the lifetime distance before it: the longer the career, the
    /// more a run counts.
    static int DistanceMultiplier(int64_t totalBefore);

    bool Grounded() const { return grounded; }
    void SetGrounded(bool v);
    bool IsDead() const { return isDead; }
    void SetIsDead(bool v);
    bool WinGame() const { return winGame; }
    void SetWinGame(bool v);
    void SetShowRender(bool show);
    /// Metres left to the finish.
    int Progress() const;

    void Stop();
    void Jump();
    void Fart();
    void StoppedByTeleport();
    engine::Routine ActivateParticle(engine::Ref<engine::render::ParticleSystem> particle);

    void TakeHit(engine::Collider& hazard);
    void EndDeath();
    void Reset();
    void ResetToStart();
    void DealLuck();
    void ResetToCheckpoint();
    engine::Routine Invunerable(float seconds);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnPhysicsStep(float step) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerScript> s_instance;

    engine::Routine Death();
    engine::Routine FlashOnHit();
    engine::Routine LongJumpTimer();
    engine::Routine SlowJump();
    void Tint(engine::Color c);
    void StartParticle(const engine::Ref<engine::render::ParticleSystem>& p);
    bool IsBlackKnight() const;
    std::vector<engine::render::SkinnedMeshRenderer*> Renderers();
    void HideBalloon();
    void SetColliders(bool on);
    /// Counts touches per trigger; true on the first touch (change +1) or the last release (-1).
    bool FirstContact(engine::Collider& other, int change);

    engine::Ref<engine::Object> model_;
    std::map<engine::render::ParticleSystem*, engine::RoutineHandle> particleRuns_;
    std::map<const engine::Collider*, int> contacts_;
    float slowJumpFoundScale_ = 1;

    bool grounded = false;
    bool isDead = false;
    bool winGame = false;
};
