/*
 * Queues one delayed catalogue call for each listed name, in list order.
 */
#include "ui/call_pop_up.h"

#include "core/extension_methods.h"
#include "engine/core/log.h"
#include "engine/scene/binding.h"
#include "ui/pop_up.h"

void CallPopUp::Call() {
    for (const std::string& name : popUpToCall) {
        // The name is captured by copy because the call runs after this loop has ended.
        ExtensionMethods::Invoke(
            *this,
            [name] {
                PopUp& catalogue = PopUp::Instance();
                if (!engine::InvokeOperation(catalogue.object(), "PopUp." + name))
                    engine::Error("the dialog catalogue has no dialog named '{}'", name);
            },
            0);
    }
}
