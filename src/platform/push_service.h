#pragma once
// The push service. There is no server: the player's consent, the subscription and the notifications
// posted to this device are kept in the data folder (push.json), and a notification shows when it is
// due, only while the player has given consent and is subscribed. It shows through the presenter the
// interface installs (an in-game banner); without one it is a log line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct PushNotice {
    std::string title, message;
    /// Seconds since 1970, in universal time.
    int64_t due = 0;
};

class PushService {
public:
    /// Starts the service; the application identifier names this game's notifications.
    static void Start(const std::string& appId);
    static bool Started();
    /// Nothing is shown or sent before the user has given consent.
    static void RequireConsent(bool required);
    static bool ConsentRequired();
    /// The user's consent; kept at once.
    static void SetConsent(bool given);
    static bool Consent();
    /// The subscription; kept at once.
    static void SetSubscription(bool on);
    static bool Subscribed();
    /// This device's push user identifier.
    static std::string UserId();
    /// Posts a notification to the user named; other users' are dropped with a log line.
    static void Post(const std::string& userId, const PushNotice& notice);
    static std::vector<PushNotice> Pending();
    /// Forgets the notifications already shown.
    static void ClearDelivered();
    static int DeliveredCount();
    /// Shows what is due, when consent allows. The platform calls it every frame.
    static void Poll();
    /// Where due notifications are shown; an empty one brings back the log line.
    using Presenter = std::function<void(const PushNotice&)>;
    static void SetPresenter(Presenter presenter);
    static std::string File();
    /// Forgets what was read, so that the next use reads the file again.
    static void Reset();
};

}  // namespace platform
