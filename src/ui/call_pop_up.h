#pragma once
// Opens named dialogs of the catalogue from a button: each entry names one, called with no arguments
// at the next frame.
#include <string>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class CallPopUp : public engine::Component {
public:
    std::vector<std::string> popUpToCall;

    static void Describe(engine::Type<CallPopUp>& t) {
        t.Field("popUpToCall", &CallPopUp::popUpToCall);
        t.Operation("Call", &CallPopUp::Call);
    }
    void Call();
};
