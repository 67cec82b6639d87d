/*
 * Builds an AnimatorController from a YAML node and rejects content the Animator could not run.
 * FromYaml reads the parameters first and then each layer through a Reader, which fills the
 * controller in place and carries the position that errors point to. Names become indices along
 * the way: parameters as soon as they are met, transition targets once all states of their layer
 * are known. The checks here are what lets the Animator index and read values without testing
 * again: conditions match their parameter's type, motions have clips and rising thresholds, and
 * destinations exist.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using Pending = std::vector<std::tuple<AnimatorTransition*, std::string, YAML::Mark>>;

// One Reader serves one controller. Code after a ctx.Fail counts on it not returning, as in
// ParamType, which has no value to give there.
struct Reader {
    AnimatorController& c;
    // ctx.mark is moved along while reading, so that a failure names the nearest key or node.
    LoadContext ctx;

    // Walks a map and hands each key with its resolved value to `f`, which returns false for a key
    // it does not know. Such a key fails the load, so a misspelt field is reported, not ignored.
    // Keys arrive in the order of the map, so callers must not count on one coming before another.
    template <class F>
    void Fields(const YAML::Node& n, const char* what, const std::string& expected, F&& f) {
        if (!n.IsMap()) ctx.Fail(fmt::format("expected {}", what));
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            if (!f(key, ctx.Resolve(it->second)))
                ctx.Fail(fmt::format("{} has no '{}' (expected {})", what, key, expected));
        }
        // Back to the whole map, so that checks made after the walk, such as for a missing key,
        // point there and not at the last key.
        ctx.mark = n.Mark();
    }

    AnimatorParameterType ParamType(const YAML::Node& n) {
        const std::string s = ScalarText(n, ctx, "a parameter type");
        if (s == "float") return AnimatorParameterType::Float;
        if (s == "int") return AnimatorParameterType::Int;
        if (s == "bool") return AnimatorParameterType::Bool;
        if (s == "trigger") return AnimatorParameterType::Trigger;
        ctx.Fail(fmt::format("expected one of: float, int, bool, trigger; found '{}'", s));
    }

    void Parameters(const YAML::Node& n) {
        // An entry is either short, `Speed: float`, or a map, `Lives: {type: int, default: 3}`.
        if (!n.IsMap()) ctx.Fail("expected parameters: {Name: type, Name: {type, default}}");
        for (auto it = n.begin(); it != n.end(); ++it) {
            AnimatorParameter p;
            p.name = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            // Compared with the parameters already stored, which works because each is added at
            // the end of its own round.
            if (c.FindParameter(p.name) >= 0) ctx.Fail(fmt::format("parameter '{}' is given twice", p.name));
            YAML::Node v = ctx.Resolve(it->second);
            if (v.IsScalar()) {
                p.type = ParamType(v);
            } else {
                // The default is put aside until the map is read, because it may stand before the
                // type that says how to read it.
                YAML::Node def;
                bool typed = false;
                Fields(v, "a parameter", "type, default", [&](const std::string& k, const YAML::Node& x) {
                    if (k == "type") {
                        p.type = ParamType(x);
                        typed = true;
                    } else if (k == "default") {
                        def = x;
                    } else {
                        return false;
                    }
                    return true;
                });
                if (!typed) ctx.Fail(fmt::format("parameter '{}' needs a type", p.name));
                // A node not assigned is null, so leaving out the default and writing an empty one
                // both keep the type's initial value.
                if (!def.IsNull()) {
                    switch (p.type) {
                        case AnimatorParameterType::Float:
                            ReadValue(def, p.defaultFloat, ctx);
                            break;
                        case AnimatorParameterType::Int:
                            ReadValue(def, p.defaultInt, ctx);
                            break;
                        case AnimatorParameterType::Bool:
                        // A trigger may start raised; it then works like one set before the first
                        // frame.
                        case AnimatorParameterType::Trigger:
                            ReadValue(def, p.defaultBool, ctx);
                            break;
                    }
                }
            }
            c.parameters.push_back(p);
        }
    }

    // Gives the index that the Animator later uses directly on its values. The parameters must
    // have been read by then; the error lists those known.
    int Parameter(const std::string& name) {
        const int i = c.FindParameter(name);
        if (i < 0) {
            std::string known;
            for (auto& p : c.parameters) known += (known.empty() ? "" : ", ") + p.name;
            ctx.Fail(fmt::format("no parameter '{}' (expected one of: {})", name, known));
        }
        return i;
    }

    void CheckCondition(const AnimatorCondition& cond) {
        const AnimatorParameter& p = c.parameters[cond.parameter];
        const bool number = p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int;
        const bool flag = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
        // Equal means a mismatch. A Float tested with If gives true and true, a Bool compared with
        // > gives false and false; only number with comparison or flag with If or IfNot differ.
        // ConditionsHold depends on this to read the right member of the value.
        if (number == flag)
            ctx.Fail(
                fmt::format("parameter '{}' is a {}: compare numbers with >, <, ==, !=; test bools and triggers "
                            "by name",
                            p.name, number ? "number" : "flag"));
        // Of all the modes this leaves a trigger just If.
        if (p.type == AnimatorParameterType::Trigger && cond.mode == ConditionMode::IfNot)
            ctx.Fail(fmt::format("trigger '{}' cannot be tested for being unset", p.name));
    }

    // Takes text such as 'Speed > 0.1', 'Grounded' or '!Grounded', or a map with parameter, mode
    // and threshold. Both forms end in CheckCondition.
    AnimatorCondition Condition(const YAML::Node& n) {
        AnimatorCondition cond;
        if (n.IsScalar()) {
            std::string s = n.Scalar();
            static const std::pair<const char*, ConditionMode> kOps[] = {{"==", ConditionMode::Equals},
                                                                         {"!=", ConditionMode::NotEqual},
                                                                         {">", ConditionMode::Greater},
                                                                         {"<", ConditionMode::Less}};
            // Operators are looked for before the leading '!' is, so 'Speed != 2' is a comparison
            // and not a negated name. In 'Speed > 0.1' the operator is at 6: the text before it
            // trims to 'Speed' and the text from 7 on to '0.1'.
            for (auto& [op, mode] : kOps) {
                const size_t at = s.find(op);
                if (at == std::string::npos) continue;
                auto trim = [](std::string x) {
                    // Text made of spaces ends up empty: the first erase gets npos and removes
                    // everything, and in the second npos + 1 wraps to 0.
                    x.erase(0, x.find_first_not_of(' '));
                    x.erase(x.find_last_not_of(' ') + 1);
                    return x;
                };
                cond.parameter = Parameter(trim(s.substr(0, at)));
                cond.mode = mode;
                // Put back into a node so that the number goes through the same float codec as
                // other values.
                YAML::Node num(trim(s.substr(at + std::string(op).size())));
                try {
                    Codec<float>::Read(num, cond.threshold, ctx);
                } catch (const ContentError&) {
                    // The codec's own message would speak of the number alone; this one shows the
                    // whole condition.
                    ctx.Fail(fmt::format("expected a condition like 'Speed > 0.1', found '{}'", s));
                }
                CheckCondition(cond);
                return cond;
            }
            // The name follows the '!' directly. In the file such a condition needs quotes,
            // because a bare '!' starts a tag in YAML.
            const bool negated = !s.empty() && s[0] == '!';
            cond.parameter = Parameter(negated ? s.substr(1) : s);
            cond.mode = negated ? ConditionMode::IfNot : ConditionMode::If;
            CheckCondition(cond);
            return cond;
        }
        std::string mode;
        Fields(n, "a condition", "parameter, mode, threshold", [&](const std::string& k, const YAML::Node& x) {
            if (k == "parameter") {
                std::string name;
                ReadValue(x, name, ctx);
                cond.parameter = Parameter(name);
            } else if (k == "mode") {
                ReadValue(x, mode, ctx);
            } else if (k == "threshold") {
                ReadValue(x, cond.threshold, ctx);
            } else {
                return false;
            }
            return true;
        });
        static const std::map<std::string, ConditionMode> kModes = {
            {"Greater", ConditionMode::Greater},   {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals},
            {"NotEqual", ConditionMode::NotEqual}, {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot}};
        auto it = kModes.find(mode);
        // A missing mode leaves the text empty, which is not in the table either, so the mode is
        // required in this form. The threshold may be left out.
        if (it == kModes.end())
            ctx.Fail(fmt::format("expected a mode: Greater, Less, Equals, NotEqual, If or IfNot; found '{}'", mode));
        // A negative index means that no parameter key came up.
        if (cond.parameter < 0) ctx.Fail("a condition needs a parameter");
        cond.mode = it->second;
        CheckCondition(cond);
        return cond;
    }

    void Transitions(const YAML::Node& n, std::vector<AnimatorTransition>& out, Pending& pending, bool anyState) {
        if (!n.IsSequence()) ctx.Fail("expected a list of transitions");
        // `pending` keeps pointers to the elements of `out`, so the vector must not grow past its
        // capacity later. This holds as long as `out` starts empty and is filled by one call.
        out.reserve(n.size());
        for (size_t i = 0; i < n.size(); ++i) {
            YAML::Node t = ctx.Resolve(n[i]);
            out.emplace_back();
            AnimatorTransition& tr = out.back();
            std::string to;
            // Remembers which keys were written, since the values alone cannot tell a default from
            // a given one.
            bool exitGiven = false, hasExitGiven = false;
            Fields(t, "a transition",
                   "to, when, hasExitTime, exitTime, duration, fixedDuration, offset" +
                       std::string(anyState ? ", canTransitionToSelf" : ""),
                   [&](const std::string& k, const YAML::Node& x) {
                       if (k == "to") {
                           ReadValue(x, to, ctx);
                       } else if (k == "when") {
                           // One textual condition may stand by itself; several, or one in map
                           // form, need a list.
                           YAML::Node list = x;
                           if (list.IsScalar()) {
                               tr.conditions.push_back(Condition(list));
                           } else {
                               if (!list.IsSequence()) ctx.Fail("expected a list of conditions");
                               for (size_t j = 0; j < list.size(); ++j)
                                   tr.conditions.push_back(Condition(ctx.Resolve(list[j])));
                           }
                       } else if (k == "hasExitTime") {
                           ReadValue(x, tr.hasExitTime, ctx);
                           hasExitGiven = true;
                       } else if (k == "exitTime") {
                           ReadValue(x, tr.exitTime, ctx);
                           exitGiven = true;
                       } else if (k == "duration") {
                           ReadValue(x, tr.duration, ctx);
                       } else if (k == "fixedDuration") {
                           ReadValue(x, tr.fixedDuration, ctx);
                       } else if (k == "offset") {
                           ReadValue(x, tr.offset, ctx);
                       } else if (k == "canTransitionToSelf" && anyState) {
                           ReadValue(x, tr.canTransitionToSelf, ctx);
                       } else {
                           return false;
                       }
                       return true;
                   });
            // Giving an exit time is enough to turn it on, but an explicit `hasExitTime: false` is
            // respected.
            if (exitGiven && !hasExitGiven) tr.hasExitTime = true;
            if (to.empty()) ctx.Fail("a transition needs 'to'");
            // Exit leads to the default state, and is allowed only from a state's own transitions.
            if (anyState && to == "Exit") ctx.Fail("a transition from any state cannot go to Exit");
            // With neither, the transition would pass at once whenever its state was current.
            if (!tr.hasExitTime && tr.conditions.empty())
                ctx.Fail("a transition needs conditions ('when') or an exit time");
            // The target may be a state further down the list, so its name is looked up at the end
            // of Layer. The mark goes along so that a wrong name is reported at its transition.
            pending.emplace_back(&tr, to, t.Mark());
        }
    }

    std::shared_ptr<AnimationClip> Clip(const YAML::Node& n) {
        std::shared_ptr<AnimationClip> clip;
        ReadValue(n, clip, ctx);
        // An empty value reads as a null clip. Refusing it here lets the Animator use the clips of
        // states and motions without a null test.
        if (!clip) ctx.Fail("expected a clip");
        return clip;
    }

    void Blend(const YAML::Node& n, AnimatorState& s) {
        Fields(n, "a blend", "parameter, motions", [&](const std::string& k, const YAML::Node& x) {
            if (k == "parameter") {
                std::string name;
                ReadValue(x, name, ctx);
                s.blendParameter = Parameter(name);
                // The Animator reads the float member of the value for blends, which an Int or
                // Bool parameter does not set.
                if (c.parameters[s.blendParameter].type != AnimatorParameterType::Float)
                    ctx.Fail(fmt::format("a blend follows a float parameter; '{}' is not one", name));
            } else if (k == "motions") {
                if (!x.IsSequence()) ctx.Fail("expected a list of motions {clip, threshold}");
                for (size_t i = 0; i < x.size(); ++i) {
                    BlendMotion m;
                    bool hasThreshold = false;
                    Fields(ctx.Resolve(x[i]), "a motion", "clip, threshold",
                           [&](const std::string& mk, const YAML::Node& mx) {
                               if (mk == "clip") {
                                   m.clip = Clip(mx);
                               } else if (mk == "threshold") {
                                   ReadValue(mx, m.threshold, ctx);
                                   hasThreshold = true;
                               } else {
                                   return false;
                               }
                               return true;
                           });
                    // The threshold has to be written out: 0 is a valid one, so the initial value
                    // cannot show that it was forgotten.
                    if (!m.clip || !hasThreshold) ctx.Fail("a motion needs a clip and a threshold");
                    s.motions.push_back(m);
                }
            } else {
                return false;
            }
            return true;
        });
        if (s.blendParameter < 0 || s.motions.empty()) ctx.Fail("a blend needs a parameter and motions");
        // BlendWeights looks for neighbouring motions and takes the ends as lowest and highest, so
        // motions listed at 5, 0, 2 must become 0, 2, 5. Motions with equal thresholds keep the
        // order of the file.
        std::stable_sort(s.motions.begin(), s.motions.end(),
                         [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
    }

    void Behaviours(const YAML::Node& n, AnimatorState& s) {
        if (!n.IsSequence()) ctx.Fail("expected a list of behaviours");
        for (size_t i = 0; i < n.size(); ++i) {
            YAML::Node b = ctx.Resolve(n[i]);
            BehaviourEntry entry;
            // Collects what belongs to the behaviour itself. `type` is taken out, because it names
            // the kind and is not one of its fields; a behaviour given by name alone keeps this
            // map empty.
            YAML::Node fields(YAML::NodeType::Map);
            if (b.IsScalar()) {
                entry.type = b.Scalar();
            } else if (b.IsMap()) {
                for (auto it = b.begin(); it != b.end(); ++it) {
                    if (it->first.as<std::string>() == "type")
                        entry.type = it->second.as<std::string>();
                    else
                        fields[it->first] = it->second;
                }
            } else {
                ctx.Fail("expected a behaviour {type, fields...}");
            }
            ctx.mark = b.Mark();
            // Must be found before anything is created: both the instance and the description of
            // its fields come from the kind.
            entry.kind = FindStateBehaviour(entry.type);
            if (!entry.kind)
                ctx.Fail(fmt::format("unknown state behaviour '{}' (expected one of: {})", entry.type,
                                     StateBehaviourNames()));
            // Read once now, so that a wrong field fails with the controller rather than later.
            auto probe = entry.kind->create();
            ReadRecord(fields, entry.kind->self(probe.get()), *entry.kind->info, ctx);
            // Kept as YAML, not as an object, because each Animator that binds the controller
            // creates and fills its own instance.
            entry.fields = fields;
            s.behaviours.push_back(std::move(entry));
        }
    }

    void Layer(const YAML::Node& n, AnimatorLayer& layer) {
        // Shared by the transitions of all states and of anyState, and settled at the end of this
        // method.
        Pending pending;
        std::string defaultName;
        // Only noted while the keys are walked and read afterwards, so the keys of a layer may
        // come in any order.
        YAML::Node states, any;
        Fields(n, "a layer", "name, weight, blending, default, states, anyState",
               [&](const std::string& k, const YAML::Node& x) {
                   if (k == "name") {
                       ReadValue(x, layer.name, ctx);
                   } else if (k == "weight") {
                       ReadValue(x, layer.weight, ctx);
                   } else if (k == "blending") {
                       const std::string b = ScalarText(x, ctx, "override or additive");
                       if (b != "override" && b != "additive")
                           ctx.Fail(fmt::format("expected override or additive, found '{}'", b));
                       layer.additive = b == "additive";
                   } else if (k == "default") {
                       ReadValue(x, defaultName, ctx);
                   } else if (k == "states") {
                       states = x;
                   } else if (k == "anyState") {
                       any = x;
                   } else {
                       return false;
                   }
                   return true;
               });
        if (!states || !states.IsSequence() || states.size() == 0) ctx.Fail("a layer needs a list of states");
        // Space is taken at once so that the states do not move while `pending` points into their
        // transitions.
        layer.states.reserve(states.size());
        for (size_t i = 0; i < states.size(); ++i) {
            YAML::Node sn = ctx.Resolve(states[i]);
            layer.states.emplace_back();
            AnimatorState& s = layer.states.back();
            // Declared inside the loop so that each state starts with a null node and does not
            // inherit the list of the one before.
            YAML::Node transitions;
            Fields(sn, "a state", "name, clip, blend, speed, speedParameter, loop, transitions, behaviours",
                   [&](const std::string& k, const YAML::Node& x) {
                       if (k == "name") {
                           ReadValue(x, s.name, ctx);
                       } else if (k == "clip") {
                           s.clip = Clip(x);
                       } else if (k == "blend") {
                           Blend(x, s);
                       } else if (k == "speed") {
                           ReadValue(x, s.speed, ctx);
                       } else if (k == "speedParameter") {
                           std::string name;
                           ReadValue(x, name, ctx);
                           s.speedParameter = Parameter(name);
                           // StateSpeed multiplies by the float member, so another type would not
                           // have its value there.
                           if (c.parameters[s.speedParameter].type != AnimatorParameterType::Float)
                               ctx.Fail(fmt::format("a speed parameter is a float; '{}' is not one", name));
                       } else if (k == "loop") {
                           bool loop = false;
                           ReadValue(x, loop, ctx);
                           // Written only when the key is given: 1 or 0 then overrides the clips,
                           // and the untouched initial value leaves the choice to them.
                           s.loop = loop ? 1 : 0;
                       } else if (k == "transitions") {
                           transitions = x;
                       } else if (k == "behaviours") {
                           Behaviours(x, s);
                       } else {
                           return false;
                       }
                       return true;
                   });
            if (s.name.empty()) ctx.Fail("a state needs a name");
            // Checked after the walk, as either key may come first. The Animator looks at the clip
            // first, so motions beside it would not be played.
            if (s.clip && !s.motions.empty()) ctx.Fail("a state plays a clip or a blend, not both");
            // The new state is already last in the list, so the loop stops before it. States are
            // found by name, and of two alike only the first could be reached.
            for (size_t j = 0; j + 1 < layer.states.size(); ++j)
                if (layer.states[j].name == s.name) ctx.Fail(fmt::format("state '{}' is given twice", s.name));
            if (!transitions.IsNull()) Transitions(transitions, s.transitions, pending, false);
        }
        if (!any.IsNull()) Transitions(any, layer.anyState, pending, true);
        // Without a `default` key the layer keeps its initial defaultState.
        if (!defaultName.empty()) {
            layer.defaultState = layer.FindState(defaultName);
            ctx.mark = n.Mark();
            if (layer.defaultState < 0) ctx.Fail(fmt::format("no state '{}' for the default", defaultName));
        }
        // Must follow the default state's lookup, because 'Exit' takes its index. With states Idle
        // and Walk and default Idle, `to: Walk` becomes 1 and `to: Exit` becomes 0. The name
        // 'Exit' is thus reserved: as a target it means the default even if a state is called
        // that.
        for (auto& [tr, to, mark] : pending) {
            ctx.mark = mark;
            tr->destination = to == "Exit" ? layer.defaultState : layer.FindState(to);
            if (tr->destination < 0) ctx.Fail(fmt::format("no state '{}' in layer '{}'", to, layer.name));
        }
    }
};

}  // namespace

// Gives the position in `states`, which the Animator keeps as its state number, or -1. The match
// is exact, including case.
int AnimatorLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// The position also indexes the Animator's values, which are made in the same order as
// `parameters`.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromYaml(const YAML::Node& root, const std::string& file) {
    auto c = std::make_shared<AnimatorController>();
    c->path = file;
    // The Reader holds a reference and writes straight into the controller, which is returned only
    // when everything has been read.
    Reader r{*c, {}};
    r.ctx.file = file;
    r.ctx.mark = root.Mark();
    // Held back until the walk is over: conditions, blends and speed parameters look up parameter
    // names, so the parameters must be in place even when the file lists the layers first.
    YAML::Node layers;
    r.Fields(root, "a controller", "parameters, layers", [&](const std::string& k, const YAML::Node& x) {
        if (k == "parameters") {
            r.Parameters(x);
        } else if (k == "layers") {
            layers = x;
        } else {
            return false;
        }
        return true;
    });
    if (!layers || !layers.IsSequence() || layers.size() == 0) r.ctx.Fail("a controller needs a list of layers");
    c->layers.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        r.ctx.mark = layers[i].Mark();
        // A name for layers that give none: Base, Layer1, Layer2 and so on. It shows in the full
        // path of a state, as in 'Base.Run', and a `name` key replaces it.
        c->layers[i].name = i == 0 ? "Base" : "Layer" + std::to_string(i);
        r.Layer(r.ctx.Resolve(layers[i]), c->layers[i]);
    }
    // The first layer is the base the others blend onto, so it counts in full and is not additive,
    // whatever the file says.
    c->layers[0].weight = 1;
    c->layers[0].additive = false;
    return c;
}

}  // namespace engine
