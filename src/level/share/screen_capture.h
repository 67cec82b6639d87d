#pragma once
// The death snapshot: a camera of its own takes one picture of the scene 2.75 s after a fatal hit,
// when the tomb lies where the knight fell; the share window hands it to the share sheet.
#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class ScreenCapture : public engine::Component {
public:
    /// The last picture taken; kept across scenes until replaced.
    static inline std::shared_ptr<engine::render::Texture> result;

    void TakeSnapshotDelayed(float seconds);
    void TakeSnapshot();
    void CancelDelayedSnapshot();

    static void Describe(engine::Type<ScreenCapture>& t);
};
