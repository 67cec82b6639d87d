#pragma once
// A button's call to the level's hub object, found by its path when the button is pressed: the HUD's
// pieces are built apart from the level they join, so their calls cannot be bound while loading.
//   - {type: LevelCall, call: ScriptButton.PauseButton, arg: "true"}
//   - {type: Button, onClick: [{call: LevelCall.Invoke}]}
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

class LevelCall : public engine::Component {
public:
    /// The object that carries the operation, from the scene root.
    std::string target = "/Level";
    /// "Type.Operation" or "Operation".
    std::string call;
    /// The argument as text; read as the operation takes it.
    std::string arg;

    /// The object at `target` in any loaded scene; null when there is none.
    engine::Object* Target() const;
    /// Calls the operation; false, with a log line, when it cannot be found.
    bool Invoke();
    void InvokeNow() { Invoke(); }

    static void Describe(engine::Type<LevelCall>& t);
};
