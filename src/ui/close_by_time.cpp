/*
 * Hides the object after a wait started on enabling, and stops that wait on disabling.
 */
#include "ui/close_by_time.h"

#include "core/extension_methods.h"
#include "engine/scene/object.h"

void CloseByTime::OnEnable() {
    close = ExtensionMethods::Invoke(
        *this, [this] { object().SetActive(false); }, waitTime);
}

void CloseByTime::OnDisable() {
    if (close) {
        StopRoutine(close);
        object().SetActive(false);
    }
}
