#pragma once
// Calls what content bound to each moment of the component's life: creation, first run, enabling and
// disabling.
#include "engine/scene/binding.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class MonoEventTrigger : public engine::Component {
public:
    engine::Binding onAwake, onStart, onEnable, onDisable;

    static void Describe(engine::Type<MonoEventTrigger>& t) {
        t.Field("onAwake", &MonoEventTrigger::onAwake);
        t.Field("onStart", &MonoEventTrigger::onStart);
        t.Field("onEnable", &MonoEventTrigger::onEnable);
        t.Field("onDisable", &MonoEventTrigger::onDisable);
    }

protected:
    void OnCreate() override { Raise(onAwake); }
    void OnFirstRun() override { Raise(onStart); }
    void OnEnable() override { Raise(onEnable); }
    void OnDisable() override { Raise(onDisable); }

private:
    static void Raise(const engine::Binding& b) {
        if (!b.Empty()) b.Invoke();
    }
};
