#pragma once
#include "core/player_prefs.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// Saves the store whenever the application is paused (sent to the background, or closing).
class DataSaver : public engine::Component {
public:
    static void Describe(engine::Type<DataSaver>&) {}

private:
    void OnApplicationPause(bool paused) override {
        if (paused) Ledgerwick::PlayerPrefs::Save();
    }
};
