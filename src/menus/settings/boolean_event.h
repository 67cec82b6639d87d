#pragma once
// An event with one bool, bound in content like a button's click. A bound call that gives no argument
// of its own receives the raised value ("Object.SetActive" shows or hides its target by it).
//   OnInvincibleMode:
//     - {target: /Level/Shield, call: Object.SetActive}
//     - {target: /Hud, call: Badge.Show, arg: true}   # always true
#include "engine/scene/binding.h"
#include "engine/scene/codec.h"

class BooleanEvent : public engine::Binding {
public:
    BooleanEvent() { valueKind = "bool"; }
    void Invoke(bool value) const { Binding::Invoke(engine::OperationArg(value)); }
};

template <>
struct engine::Codec<BooleanEvent> {
    static void Read(const YAML::Node& n, BooleanEvent& out, LoadContext& ctx) { Codec<Binding>::Read(n, out, ctx); }
};
