#pragma once
// The simple player: a list of clips on an object, played by name, with cross-fades.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/players.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace engine {

/// How a clip runs past its end here; Default leaves it to the clip.
enum class AnimationWrap { Default, Once, Loop, PingPong, ClampForever };

class Animation : public Component, public animation::Player {
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::shared_ptr<AnimationClip> clip;  ///< Played on start; the first of `clips` when not given.
    bool playAutomatically = true;
    AnimationWrap wrapMode = AnimationWrap::Default;
    float speed = 1;
    bool unscaledTime = false;  ///< Runs on real time, through pauses of the game clock.

    static void Describe(engine::Type<Animation>& type);
    ~Animation() override;

    /// Plays a clip by name (the default clip when empty) from its start, stopping the others. False when
    /// there is no such clip.
    bool Play(std::string_view name = {});
    void PlayNamed(std::string name) { Play(name); }
    void PlayDefault() { Play(); }
    /// Fades a clip in over `seconds` while the others fade out.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Seconds into the clip since it started, growing on through loops; -1 when it is not playing.
    float Time(std::string_view name) const;
    void SetTime(std::string_view name, float seconds);
    void AddClip(std::shared_ptr<AnimationClip> c);
    const AnimationClip* GetClip(std::string_view name) const;

    /// Advances by `dt` seconds and writes the pose (the system calls it each frame).
    void Step(float dt);

private:
    struct Playing {
        const AnimationClip* clip = nullptr;
        double time = 0;
        float weight = 1, target = 1, fadeSpeed = 0;  // weight per second
        bool stopWhenFaded = false;
    };
    void OnEnable() override;
    void OnFirstRun() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Advance(float gameDt, float realDt) override;
    ClipWrap WrapOf(const AnimationClip& c) const;
    Playing* Find(std::string_view name);
    const Playing* Find(std::string_view name) const;

    std::vector<Playing> playing_;
    std::unique_ptr<animation::PoseBinder> binder_;
    animation::Pose pose_;
};

}  // namespace engine
