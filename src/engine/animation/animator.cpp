/*
 * Runs an AnimatorController on one object: state machines per layer, blended clips, one pose
 * written per Step. EnsureReady turns the shared controller into this object's own parameter
 * values, layer runs and behaviour instances, and the entry points that use them call it first, so
 * a newly assigned controller is picked up lazily. Step makes two passes: the first moves state
 * times, transitions and behaviour callbacks, the second samples clips and blends the layers,
 * after which clip events are invoked. Callbacks may call Play, set parameters or destroy the
 * object, so states are copied before calls and StillHere is checked after them. State times are
 * normalized, 1 being one full length of the state.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/binding.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Weights of a 1D blend's motions for a parameter value: the two neighbours share it linearly.
void BlendWeights(const AnimatorState& s, float p, std::vector<float>& w) {
    // Needs the motions in ascending threshold order, which the controller's reader sorts them
    // into. With thresholds 0, 2 and 6 and p = 3 the second pair matches, t = (3 - 2) / (6 - 2) =
    // 0.25, and the weights are 0, 0.75, 0.25.
    const size_t n = s.motions.size();
    w.assign(n, 0.0f);
    if (n == 0) return;
    // Outside the thresholds the nearest end motion plays alone, so the weights add up to 1 and
    // nothing is extrapolated.
    if (p <= s.motions.front().threshold) {
        w.front() = 1;
        return;
    }
    if (p >= s.motions.back().threshold) {
        w.back() = 1;
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float a = s.motions[i].threshold, b = s.motions[i + 1].threshold;
        if (p >= a && p <= b) {
            // Two motions may share a threshold; the test avoids dividing by zero and gives the
            // first of them the full weight.
            const float t = b > a ? (p - a) / (b - a) : 0;
            w[i] = 1 - t;
            w[i + 1] = t;
            return;
        }
    }
}

float ClipTime(const AnimationClip& clip, double normalized, bool loop) {
    // Turns normalized time into seconds of this clip. On a 4 second clip 2.25 gives 1 second when
    // looping and 4 seconds, the held last frame, when not.
    const double len = clip.length;
    if (len <= 0) return 0;
    if (loop) {
        // floor rounds down for negative times too, so a state running backwards wraps properly:
        // -0.25 becomes 0.75.
        double f = normalized - std::floor(normalized);
        return static_cast<float>(f * len);
    }
    return static_cast<float>(std::clamp(normalized, 0.0, 1.0) * len);
}

}  // namespace

void Animator::Describe(engine::Type<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("updateMode", &Animator::updateMode);
    // PlayState is registered rather than Play because it takes just the name; Play also has a
    // layer and a start time.
    type.Operation("Play", &Animator::PlayState);
    type.Operation("SetTrigger", &Animator::SetTriggerNamed);
}

Animator::Animator() = default;
// The player list refers to this object, so it has to be taken out before the memory goes.
// Disabling and destroying remove it as well, so several removals can follow one another for the
// same Animator.
Animator::~Animator() { animation::RemovePlayer(*this); }

void Animator::OnCreate() { EnsureReady(); }
void Animator::OnEnable() { animation::AddPlayer(*this, *this); }
void Animator::OnDisable() { animation::RemovePlayer(*this); }
void Animator::OnDestroy() { animation::RemovePlayer(*this); }

void Animator::Advance(float gameDt, float realDt) {
    // Just one of the two clocks drives the whole Animator, cross-fade durations included.
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? realDt : gameDt);
}

// State indices in layers_ belong to bound_. When controller has been replaced but not yet bound,
// those indices must not be used on the new one.
bool Animator::Ready() const { return controller && bound_ == controller; }

void Animator::EnsureReady() {
    // Compares pointers, so the same controller edited in place is not rebuilt. Since bound_
    // shares ownership, the old controller stays alive until here and a new one cannot turn up at
    // its address.
    if (bound_ == controller && (controller || layers_.empty())) return;
    bound_ = controller;
    // Everything set at run time belongs to the former controller: parameter values, layer weights
    // and current states start over from the new defaults.
    values_.clear();
    layers_.clear();
    binder_ = std::make_unique<animation::PoseBinder>(object());
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& l : controller->layers) {
        LayerRun run;
        // Only the starting state is chosen here. `started` stays false, so OnStateEnter waits for
        // the first Step, and a Play before that can still replace the state.
        run.current.state = l.defaultState;
        run.weight = l.weight;
        for (const AnimatorState& s : l.states) {
            std::vector<std::unique_ptr<StateBehaviour>> list;
            for (const BehaviourEntry& entry : s.behaviours) {
                // The controller is shared between Animators, but each one gets its own behaviour
                // instances, filled from the fields kept in the controller, so their members are
                // not shared.
                auto b = entry.kind->create();
                LoadContext ctx;
                ctx.file = controller->path;
                ReadRecord(entry.fields, entry.kind->self(b.get()), *entry.kind->info, ctx);
                list.push_back(std::move(b));
            }
            // A state without behaviours still adds an empty list, because the outer vector is
            // indexed by state.
            run.behaviours.push_back(std::move(list));
        }
        layers_.push_back(std::move(run));
    }
}

void Animator::WarnOnce(const std::string& what) const {
    // The text itself is the key, so a bad name used every frame logs once, while another name
    // still gets its own warning. The set is mutable because const getters warn too.
    if (warned_.insert(what).second) engine::Warn("{}: {}", Path(), what);
}

int Animator::Param(std::string_view name, AnimatorParameterType type) const {
    // Getters are const but may be the first call after a controller was assigned, so the binding
    // has to happen here; otherwise values_ could be shorter than the parameter list.
    const_cast<Animator*>(this)->EnsureReady();
    const int i = controller ? controller->FindParameter(name) : -1;
    if (i < 0) {
        WarnOnce(fmt::format("parameter '{}' does not exist", name));
        return -1;
    }
    const AnimatorParameterType t = controller->parameters[i].type;
    const bool flag = [](AnimatorParameterType x) {
        return x == AnimatorParameterType::Bool || x == AnimatorParameterType::Trigger;
    }(t);
    const bool wantFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    // Bool and Trigger are interchangeable because both live in Value::b: SetBool(name, false) can
    // clear a trigger. Float and Int are not converted, so SetFloat on an Int parameter warns and
    // changes nothing.
    if (t != type && !(flag && wantFlag)) {
        WarnOnce(fmt::format("parameter '{}' is of another type", name));
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float); i >= 0) values_[i].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int); i >= 0) values_[i].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool); i >= 0) values_[i].b = value;
}
void Animator::SetTrigger(std::string_view name) {
    // The flag stays up, over many frames if need be, until a transition that tests it starts.
    if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = true;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i].b;
}

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }
float Animator::GetLayerWeight(int layer) const {
    const_cast<Animator*>(this)->EnsureReady();
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0;
}
void Animator::SetLayerWeight(int layer, float weight) {
    EnsureReady();
    // Layer 0 is refused along with indices out of range: it is the base the others blend onto,
    // and Step does not use its weight.
    if (layer > 0 && layer < static_cast<int>(layers_.size())) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::StateLength(int layer, int state) const {
    const AnimatorState& s = controller->layers[layer].states[state];
    float len = 0;
    if (s.clip) {
        len = s.clip->length;
    } else if (!s.motions.empty()) {
        std::vector<float> w;
        BlendWeights(s, values_[s.blendParameter].f, w);
        for (size_t i = 0; i < w.size(); ++i) len += w[i] * s.motions[i].clip->length;
    }
    return len > 0 ? len : 1.0f;  // an empty state counts one second
}

float Animator::StateSpeed(int layer, int state) const {
    const AnimatorState& s = controller->layers[layer].states[state];
    // State speed, Animator speed and the optional parameter multiply. A zero in one of them holds
    // the state still, and a negative product runs its time backwards.
    float v = s.speed * speed;
    if (s.speedParameter >= 0) v *= values_[s.speedParameter].f;
    return v;
}

bool Animator::StateLoops(int layer, int state) const {
    const AnimatorState& s = controller->layers[layer].states[state];
    // The state's own setting wins when it is 0 or 1. A negative value leaves it to the clip, or
    // for a blend to the motion with the lowest threshold, so the motions of one blend loop alike.
    if (s.loop >= 0) return s.loop == 1;
    if (s.clip) return s.clip->Loops();
    return !s.motions.empty() && s.motions.front().clip->Loops();
}

AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    // Yields a default info with an empty name when the layer run does not match the present
    // controller.
    if (!Ready() || run.state < 0) return info;
    const AnimatorState& s = controller->layers[layer].states[run.state];
    info.name = s.name;
    info.fullPath = controller->layers[layer].name + "." + s.name;
    info.normalizedTime = static_cast<float>(run.time);
    // Measured now: on a blend the length changes as its parameter moves.
    info.length = StateLength(layer, run.state);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? values_[s.speedParameter].f : 1;
    info.loop = StateLoops(layer, run.state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureReady();
    // A bad layer index gives a default info instead of an error.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureReady();
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].transitioning) return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].transitioning;
}

template <class F>
void Animator::EachBehaviour(int layer, int state, F&& f) {
    // A run whose state was never set holds -1 and has no list to index.
    if (state < 0) return;
    auto& list = layers_[layer].behaviours[state];
    for (auto& b : list) {
        StateBehaviour* p = b.get();
        Guarded(Path() + " state behaviour", [&] { f(*p); });
    }
}

void Animator::Enter(int layer, int state, double normalizedTime) {
    // Built from the arguments instead of read from the layer, because the entered state may be
    // the layer's current one or the next one of a blend.
    const StateRun run{state, normalizedTime, normalizedTime};
    const AnimatorStateInfo info = Info(layer, run);
    EachBehaviour(layer, state, [&](StateBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::Exit(int layer, const StateRun& run) {
    const AnimatorStateInfo info = Info(layer, run);
    EachBehaviour(layer, run.state, [&](StateBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

// Changes one layer only: the given one, or with a negative `layer` the first that has a state of
// that name. An unknown name warns and leaves what is playing alone.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureReady();
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = controller->layers[l].FindState(state);
        if (s < 0) continue;
        LayerRun& run = layers_[l];
        // Before the first Step no state has been entered, so none is exited either. Step will
        // enter the state set here, which keeps OnStateEnter to one call.
        if (run.started) {
            Exit(l, run.current);
            // Both sides of a running blend have had OnStateEnter, so both get their OnStateExit.
            if (run.transitioning) Exit(l, run.next);
        }
        run.transitioning = false;
        // `previous` equals `time`, so the part skipped by starting at normalizedTime raises no
        // clip events.
        run.current = {s, normalizedTime, normalizedTime};
        if (run.started) Enter(l, s, normalizedTime);
        return;
    }
    WarnOnce(fmt::format("no state '{}' to play", state));
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    EnsureReady();
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = controller->layers[l].FindState(state);
        if (s < 0) continue;
        LayerRun& run = layers_[l];
        // Nothing has been shown yet that could be blended from, so the state simply becomes the
        // starting one and `duration` is not used.
        if (!run.started) {
            run.current = {s, normalizedTime, normalizedTime};
            return;
        }
        if (run.transitioning) {  // the blend so far is dropped for the new one
            Exit(l, run.current);
            // During a blend from A to B, a cross-fade to C exits A, takes B as the full current
            // state with its time kept, and then blends B to C.
            run.current = run.next;
            run.transitioning = false;
        }
        StartTransitionTo(l, s, duration, normalizedTime);
        return;
    }
    WarnOnce(fmt::format("no state '{}' to cross-fade to", state));
}

// All conditions must hold. An empty list holds too, which is how a transition with just an exit
// time passes.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        const bool isInt = controller->parameters[c.parameter].type == AnimatorParameterType::Int;
        // Ints are compared as floats because the threshold is one. For flags x has no meaning;
        // the reader lets them through with If and IfNot only, which look at v.b.
        const float x = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Greater:
                ok = x > c.threshold;
                break;
            case ConditionMode::Less:
                ok = x < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = x == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = x != c.threshold;
                break;
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears just the triggers this transition tests, so others stay raised for later transitions.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller->parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter].b = false;
}

bool Animator::ExitReached(const AnimatorTransition& t, int layer, const StateRun& run) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // From 1 upwards the exit time counts total playing time: 2.5 means after two and a half
    // loops. A state that does not loop is compared in the same way, as it has no later loops to
    // wait for.
    if (e >= 1 || !StateLoops(layer, run.state)) return run.time >= e;
    // Below 1 on a looping state: in every loop once its fraction has passed the exit time.
    const double fraction = run.time - std::floor(run.time);
    // The second test catches a frame that jumps over the exit point. With e = 0.75, previous 0.7
    // and time 1.1 the fraction is just 0.1, but floor(0.35) = 0 is above floor(-0.05) = -1, so
    // the exit counts as reached.
    return fraction >= e || std::floor(run.time - e) > std::floor(run.previous - e);
}

void Animator::StartTransitionTo(int layer, int state, float seconds, double offset) {
    LayerRun& run = layers_[layer];
    // No blend: the old state exits before the switch, and the new one enters after it. Handling
    // zero here also keeps `duration` above zero during a blend, since Step divides by it.
    if (seconds <= 0) {
        Exit(layer, run.current);
        run.current = {state, offset, offset};
        Enter(layer, state, offset);
        return;
    }
    // The old state stays current and goes on playing; its OnStateExit comes when Step finds the
    // blend complete.
    run.next = {state, offset, offset};
    run.transitioning = true;
    run.elapsed = 0;
    run.duration = seconds;
    Enter(layer, state, offset);
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    // Done before the callbacks of StartTransitionTo, so a trigger that a behaviour raises in
    // OnStateEnter is not wiped.
    ConsumeTriggers(t);
    // Without fixedDuration the duration is a fraction of the current state: 0.25 of a 2 second
    // state blends for 0.5 seconds. It has to be worked out before the current state changes.
    const float seconds = t.fixedDuration ? t.duration : t.duration * StateLength(layer, layers_[layer].current.state);
    StartTransitionTo(layer, t.destination, seconds, t.offset);
}

// Starts at most one transition. Those from any state come first, then the current state's own,
// each in listed order, and the first that passes wins.
void Animator::CheckTransitions(int layer) {
    const AnimatorLayer& def = controller->layers[layer];
    LayerRun& run = layers_[layer];
    for (const AnimatorTransition& t : def.anyState) {
        // Otherwise a condition that stays true, such as a held bool, would restart the state
        // again and again.
        if (t.destination == run.current.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t) && ExitReached(t, layer, run.current)) {
            StartTransition(layer, t);
            return;
        }
    }
    for (const AnimatorTransition& t : def.states[run.current.state].transitions) {
        if (ConditionsHold(t) && ExitReached(t, layer, run.current)) {
            StartTransition(layer, t);
            return;
        }
    }
}

void Animator::Samples(int layer, const StateRun& run, float weight, std::vector<animation::ClipSample>& out) const {
    if (run.state < 0 || weight <= 0) return;
    const AnimatorState& s = controller->layers[layer].states[run.state];
    // Looping is decided for the state and applied to its clips, so a state can loop a clip that
    // would not loop by itself.
    const bool loop = StateLoops(layer, run.state);
    if (s.clip) {
        out.push_back({s.clip.get(), ClipTime(*s.clip, run.time, loop), weight});
        return;
    }
    std::vector<float> w;
    BlendWeights(s, values_[s.blendParameter].f, w);
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] > 0)
            out.push_back({s.motions[i].clip.get(), ClipTime(*s.motions[i].clip, run.time, loop), weight * w[i]});
}

// Asked after code outside this class has run, since a behaviour or an event may have disabled or
// destroyed the object.
bool Animator::StillHere() const { return !IsDestroying() && !object().IsDestroying() && IsActiveAndEnabled(); }

void Animator::Step(float dt) {
    EnsureReady();
    if (!controller || layers_.empty()) return;
    auto advance = [&](int l, StateRun& r) {
        // The time before the step is kept, because exit times and clip events need the whole
        // stretch passed in this frame.
        r.previous = r.time;
        // Half a second at speed 2 in a state of 4 seconds adds 0.5 * 2 / 4 = 0.25.
        r.time += static_cast<double>(dt) * StateSpeed(l, r.state) / StateLength(l, r.state);
    };
    const int layerCount = static_cast<int>(layers_.size());
    // What the clips played over this frame, for their events: clip, from, to (seconds), loops.
    struct Span {
        const AnimationClip* clip;
        double from, to;
        bool loop;
    };
    std::vector<Span> spans;
    for (int l = 0; l < layerCount; ++l) {
        LayerRun& run = layers_[l];
        // The first Step enters the starting state, before its time moves on.
        if (!run.started) {
            run.started = true;
            Enter(l, run.current.state, run.current.time);
        }
        advance(l, run.current);
        if (run.transitioning) {
            advance(l, run.next);
            // The blend runs on dt itself: the state and Animator speeds do not shorten it.
            run.elapsed += dt;
            if (run.elapsed >= run.duration) {
                // Copied because current is overwritten. By the time OnStateExit runs the layer
                // already reports the new state and no transition.
                const StateRun old = run.current;
                run.current = run.next;
                run.transitioning = false;
                Exit(l, old);
            }
        }
        // Transitions are not tested during a blend, so only Play and CrossFade can interrupt one.
        // A blend that ended just above allows the next to start in this same frame.
        if (!run.transitioning) CheckTransitions(l);
        const AnimatorStateInfo info = Info(l, run.current);
        EachBehaviour(l, run.current.state, [&](StateBehaviour& b) { b.OnStateUpdate(*this, info, l); });
        // Also true for a transition begun a moment ago, so its target gets OnStateUpdate in the
        // frame it was entered.
        if (run.transitioning) {
            const AnimatorStateInfo next = Info(l, run.next);
            EachBehaviour(l, run.next.state, [&](StateBehaviour& b) { b.OnStateUpdate(*this, next, l); });
        }
        // A behaviour switched this Animator off: no pose is written and no events go out.
        if (!StillHere()) return;
    }

    // Posing starts once the callbacks of all layers are over, so parameters and states they
    // changed already count in this frame.
    for (int l = 0; l < layerCount; ++l) {
        const LayerRun& run = layers_[l];
        // A silent upper layer has run its state machine above, but adds neither pose nor clip
        // events.
        if (l > 0 && run.weight <= 0) continue;
        // 0.1 seconds into a 0.4 second blend gives the next state 0.25 and the current one 0.75.
        const float w = run.transitioning ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f) : 0.0f;
        samples_.clear();
        Samples(l, run.current, 1 - w, samples_);
        if (run.transitioning) Samples(l, run.next, w, samples_);
        // During a blend the clips of both states raise their events, whatever their share.
        for (const auto* r : {&run.current, &run.next}) {
            if (r == &run.next && !run.transitioning) continue;
            const AnimatorState& st = controller->layers[l].states[r->state];
            const bool loop = StateLoops(l, r->state);
            auto addSpan = [&](const AnimationClip* c) {
                // Each clip scales the normalized stretch by its own length: 0.9 to 1.1 on a 2
                // second clip is 1.8 to 2.2. The loop end is not wrapped here; `loop` goes along
                // for CollectClipEvents.
                if (!c->events.empty()) spans.push_back({c, r->previous * c->length, r->time * c->length, loop});
            };
            if (st.clip) {
                addSpan(st.clip.get());
            } else {
                std::vector<float> bw;
                BlendWeights(st, values_[st.blendParameter].f, bw);
                for (size_t i = 0; i < bw.size(); ++i)
                    if (bw[i] > 0) addSpan(st.motions[i].clip.get());
            }
        }
        const bool additive = controller->layers[l].additive;
        // The base layer starts the pose afresh and has its defaults filled in before other layers
        // blend onto it.
        if (l == 0) {
            pose_.Reset(binder_->SlotCount());
            for (const auto& s : samples_) binder_->Accumulate(pose_, s);
            binder_->FillDefaults(pose_);
        } else {
            // Upper layers gather their samples in a pose of their own, so that the layer weight
            // applies once to the finished mix. They go in layer order, each onto the result of
            // those below.
            layerPose_.Reset(binder_->SlotCount());
            for (const auto& s : samples_) binder_->Accumulate(layerPose_, s, additive);
            binder_->Blend(pose_, layerPose_, run.weight, additive);
        }
    }
    // Written once, after all layers, so the objects do not pass through half-blended poses.
    binder_->Apply(pose_);

    std::vector<const ClipEvent*> events;
    // Events are gathered first and called after the pose is applied: handlers find the objects
    // posed for this frame, and a handler that changes states cannot disturb the collecting.
    for (const Span& s : spans) CollectClipEvents(*s.clip, s.from, s.to, s.loop, events);
    for (const ClipEvent* e : events) {
        // Checked before each call, since the previous event may have removed or disabled this
        // Animator.
        if (!StillHere()) return;
        if (!InvokeOperation(object(), e->call, e->arg))
            WarnOnce(
                fmt::format("no component of {} has the operation '{}' that an event calls", object().Path(), e->call));
    }
}

}  // namespace engine
