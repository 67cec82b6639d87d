/*
 * Runs an endless rotation routine from each enabling.
 */
#include "ui/hint.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

void Hint::OnEnable() { StartRoutine(Spin()); }

engine::Routine Hint::Spin() {
    for (;;) {
        co_await engine::EndOfFrame{};
        // Disabling is noticed at the next frame end, where the rotation is reset before the
        // routine ends.
        if (!Enabled()) {
            transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            co_return;
        }
        transform().SetLocalRotation(transform().LocalRotation() * engine::EulerToQuat({0, 0, 1}));
    }
}
