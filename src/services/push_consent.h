#pragma once
// Push notifications and the player's privacy consent: the push service's start, the tracker that asks
// for push consent after finished levels, the privacy panel that holds its scene until consent is given,
// and a notification posted to this very device.
#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class LevelAsset;

/// Starts the push service when its scene first runs; nothing is sent before privacy consent.
class PushInitializer : public engine::Component {
public:
    static void Describe(engine::Type<PushInitializer>&) {}
    void OnFirstRun() override;
};

/// Asks for push consent after finished levels (after 5 in one run the first time ever, then every 15)
/// until the player accepts; once accepted, clears the delivered notifications at start and on return.
class PushTracker : public Torvane::Patterns::Singleton<PushTracker> {
public:
    int32_t QTT_FIRSTPOPUP = 5;
    int32_t QTT_INTERVAL = 15;
    /// Finished levels since the tracker started or since its last question; not saved.
    int32_t count = 0;
    bool onLevelFinishedPopUpRequestSubscribed = false;

    static void Describe(engine::Type<PushTracker>& t);
    /// Stops the questions for the rest of the run (the player has accepted).
    void PopUpRequestUnsubscribe();
    /// What the consent question's main button does: consent, subscription, no more questions, "push" = 1.
    static void Accept();
    /// The settings' withdrawal: no subscription, no consent, "push" = 0, saved at once.
    static void Withdraw();

    void OnApplicationPause(bool paused) override;

protected:
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    void LevelFinished(LevelAsset& level);
    uint64_t levelFinishedId_ = 0;
};

/// The privacy panel: shown at the start of its scene until the player has given consent once; runs
/// OnFinish when consent is given, or at once when it was given before.
class GdprScript : public engine::Component {
public:
    engine::Ref<engine::Object> popUp;
    engine::Binding OnFinish;

    static void Describe(engine::Type<GdprScript>& t);
    void OnFirstRun() override;
    void ReadPrivacyPolicy();
    void ReadTermsOfService();
    void Continue();
};

/// A notification to this device after a delay; the developer panel's.
class PushHandler {
public:
    static void SchedulePush(const std::string& title, const std::string& message, int32_t days, int32_t hours,
                             int32_t minutes, int32_t seconds);
    /// Five seconds from now.
    static void SchedulePush(const std::string& title, const std::string& message);
};
