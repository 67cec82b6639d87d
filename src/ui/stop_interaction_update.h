#pragma once
// Carried by windows and enabled while they are open: on the world map it holds the map's input block
// after every frame (so it wins over the map's own handling within the frame) and keeps the tab bar
// hidden, and releases both once when disabled. In any other scene it does nothing.
#include "engine/core/event.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

class StopInteractionUpdate : public engine::Component {
public:
    static constexpr const char* kWorldMap = "Mundo";

    /// Whether the map's tab bar is kept hidden while enabled and shown again when disabled.
    bool hidePaginator = true;
    /// Whether the scene loaded last is the world map; true until the first load after creation.
    bool onMundo = true;

    static void Describe(engine::Type<StopInteractionUpdate>& t) {
        t.Field("hidePaginator", &StopInteractionUpdate::hidePaginator);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnAfterFrame(float dt) override;
    void OnDisable() override;

private:
    engine::Event<engine::Scene&, engine::LoadMode>::Id loaded_ = 0;
};
