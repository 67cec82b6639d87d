/*
 * Plays clips on an object and blends them by weight. Play and CrossFade only edit the list of
 * playing entries; the work happens in Step, reached through Advance once the component is
 * registered as a player. Step moves times and weights, applies the blended pose, drops finished
 * entries and lastly calls the clips' events. Entries point at clips without owning them, so a
 * clip must stay alive while it plays.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/binding.h"
#include "engine/scene/object.h"

namespace engine {

void Animation::Describe(engine::Type<Animation>& type) {
    type.Field("clips", &Animation::clips);
    type.Field("clip", &Animation::clip);
    type.Field("playAutomatically", &Animation::playAutomatically);
    type.Field("wrapMode", &Animation::wrapMode);
    type.Field("speed", &Animation::speed);
    type.Field("unscaledTime", &Animation::unscaledTime);
    type.Operation("Play", &Animation::PlayNamed);
    type.Operation("PlayDefault", &Animation::PlayDefault);
    // The cast picks the overload without arguments, since Stop also has one that takes a name.
    type.Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

// Disabling, destroying and destruction all remove the player, so RemovePlayer must accept one
// that is already gone.
Animation::~Animation() { animation::RemovePlayer(*this); }
void Animation::OnEnable() { animation::AddPlayer(*this, *this); }
void Animation::OnDisable() { animation::RemovePlayer(*this); }
void Animation::OnDestroy() { animation::RemovePlayer(*this); }
void Animation::OnFirstRun() {
    // A clip started before the first run is kept instead of being replaced by the default.
    if (playAutomatically && playing_.empty()) Play();
}
void Animation::Advance(float gameDt, float realDt) { Step(unscaledTime ? realDt : gameDt); }

ClipWrap Animation::WrapOf(const AnimationClip& c) const {
    switch (wrapMode) {
        case AnimationWrap::Default:
            return c.wrap;
        case AnimationWrap::Once:
            return ClipWrap::Once;
        case AnimationWrap::Loop:
            return ClipWrap::Loop;
        case AnimationWrap::PingPong:
            return ClipWrap::PingPong;
        case AnimationWrap::ClampForever:
            return ClipWrap::ClampForever;
    }
    return c.wrap;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    // An empty name means the default: `clip` if set, otherwise the first of `clips`.
    if (name.empty()) {
        if (clip) return clip.get();
        return clips.empty() ? nullptr : clips.front().get();
    }
    if (clip && clip->name == name) return clip.get();
    for (auto& c : clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c) {
    if (c) clips.push_back(std::move(c));
}

Animation::Playing* Animation::Find(std::string_view name) {
    // An unknown name gives null, which matches no entry because Play and CrossFade never add a
    // null clip.
    const AnimationClip* c = GetClip(name);
    for (auto& p : playing_)
        if (p.clip == c) return &p;
    return nullptr;
}
const Animation::Playing* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* c = GetClip(name);
    if (!c) {
        Warn("{}: no clip '{}' to play", Path(), name);
        return false;
    }
    playing_.clear();
    playing_.push_back({c, 0, 1, 1, 0, false});
    return true;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const AnimationClip* c = GetClip(name);
    if (!c) {
        Warn("{}: no clip '{}' to cross-fade to", Path(), name);
        return;
    }
    // Weight change per second: 0.25 s gives 4, so a 0.1 s step moves a weight by 0.4. Zero or
    // less gives a rate so high that the next ordinary step finishes the fade.
    const float rate = seconds > 0 ? 1.0f / seconds : 1e9f;
    bool found = false;
    for (auto& p : playing_) {
        if (p.clip == c) {
            found = true;
            // A clip already playing keeps its time and current weight and fades up from there,
            // even if it was on its way out.
            p.target = 1;
            p.stopWhenFaded = false;
        } else {
            p.target = 0;
            p.stopWhenFaded = true;
        }
        p.fadeSpeed = rate;
    }
    // With nothing to fade from, the clip starts at full weight.
    if (!found) playing_.push_back({c, 0, playing_.empty() ? 1.0f : 0.0f, 1, rate, false});
}

void Animation::Stop() { playing_.clear(); }
void Animation::Stop(std::string_view name) {
    const AnimationClip* c = GetClip(name);
    std::erase_if(playing_, [&](const Playing& p) { return p.clip == c; });
}
bool Animation::IsPlaying() const { return !playing_.empty(); }
bool Animation::IsPlaying(std::string_view name) const { return Find(name) != nullptr; }
float Animation::Time(std::string_view name) const {
    const Playing* p = Find(name);
    return p ? static_cast<float>(p->time) : -1.0f;
}
void Animation::SetTime(std::string_view name, float seconds) {
    if (Playing* p = Find(name)) p->time = seconds;
}

void Animation::Step(float dt) {
    if (playing_.empty()) return;
    if (!binder_) binder_ = std::make_unique<animation::PoseBinder>(object());
    struct Span {
        const AnimationClip* clip;
        double from, to;
        bool loop;
    };
    std::vector<Span> spans;
    for (auto& p : playing_) {
        const double before = p.time;
        // `speed` scales clip time only; the fade below uses plain dt, so its length doesn't
        // depend on speed.
        p.time += static_cast<double>(dt) * speed;
        if (p.fadeSpeed > 0) {
            const float step = p.fadeSpeed * dt;
            p.weight = p.weight < p.target ? std::min(p.target, p.weight + step) : std::max(p.target, p.weight - step);
        }
        const ClipWrap wrap = WrapOf(*p.clip);
        const bool loop = wrap == ClipWrap::Loop || wrap == ClipWrap::PingPong;
        double to = p.time;
        // A clip that stops at its end still hears an event placed at its very end.
        if (wrap == ClipWrap::Once && p.time >= p.clip->length) to = std::max(to, p.clip->length + 1e-6);
        // Weights have already moved, so a clip that has just faded to 0 fires no events in this
        // step.
        if (!p.clip->events.empty() && p.weight > 0) spans.push_back({p.clip, before, to, loop});
    }
    pose_.Reset(binder_->SlotCount());
    for (auto& p : playing_)
        binder_->Accumulate(pose_, {p.clip, ClipLocalTime(WrapOf(*p.clip), p.clip->length, p.time), p.weight});
    binder_->Apply(pose_);

    // Finished clips leave the list: faded out, or played once to the end.
    std::erase_if(playing_, [&](const Playing& p) {
        // Removal follows Apply, so a clip's final pose still reaches the object.
        if (p.stopWhenFaded && p.weight <= 0) return true;
        return WrapOf(*p.clip) == ClipWrap::Once && p.time >= p.clip->length;
    });

    // Events come last because an operation may call Play or Stop and change `playing_`; the spans
    // hold their own copies of what is needed.
    std::vector<const ClipEvent*> events;
    for (const Span& s : spans) CollectClipEvents(*s.clip, s.from, s.to, s.loop, events);
    for (const ClipEvent* e : events) {
        // Tested before each event, since the previous one may have destroyed or disabled this
        // component; the remaining events are then dropped.
        if (IsDestroying() || object().IsDestroying() || !IsActiveAndEnabled()) return;
        if (!InvokeOperation(object(), e->call, e->arg))
            Warn("{}: no component has the operation '{}' that an event calls", Path(), e->call);
    }
}

}  // namespace engine
