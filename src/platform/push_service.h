#pragma once
// The push service. There is no server: the player's consent, the subscription and the notifications
// posted to this device are kept in the data folder (push.json), and a notification shows when it is
// due, only while the player has given consent and is subscribed. While the game is in front it shows
// as the start asked: as the device's own notification card (platform/system_notification.h), or as a
// log line; a presenter that a test installs takes the place of both.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PushNotice {
    std::string title, message;
    /// Seconds since 1970, in universal time.
    int64_t due = 0;
};

/// What the game asks of the service at its start.
struct PushStartSettings {
    /// The service asks the player for the device's permission by itself, at its first need.
    bool autoPrompt = false;
    /// A notification's launch address opens inside the game, not in the browser.
    bool inAppLaunchUrl = false;
};

/// How a notification that falls due while the game is in front is shown.
enum class PushInFocus { None, Notification };

class PushService {
public:
    /// Starts the service; the application identifier names this game's notifications.
    static void Start(const std::string& appId, const PushStartSettings& settings = {});
    static PushStartSettings Settings();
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
    /// Posts a notification request: {"contents": {"en": message}, "headings": {"en": title},
    /// "include_player_ids": [user ids], "send_after": a time as SendAfterText writes it}. It reaches
    /// this device when its identifier is among the users; a request of another shape is refused with a
    /// log line saying what is wrong. False when nothing was posted.
    static bool PostRequest(const nlohmann::json& request);
    /// A time (seconds since 1970, universal time) written in full, as "Monday, 04 January 2027
    /// 09:15:00", in English whatever the locale; and read back (nothing for any other text).
    static std::string SendAfterText(int64_t seconds);
    static std::optional<int64_t> ReadSendAfter(const std::string& text);
    static std::vector<PushNotice> Pending();
    /// Forgets the notifications already shown.
    static void ClearDelivered();
    static int DeliveredCount();
    /// Shows what is due, when consent allows. The platform calls it every frame.
    static void Poll();
    /// How due notifications show while the game is in front; None writes them to the log only.
    static void SetInFocusDisplay(PushInFocus display);
    static PushInFocus InFocusDisplay();
    /// What runs when the player opens a notification (taps its card).
    using OpenedHandler = std::function<void(const PushNotice&)>;
    static void SetOpenedHandler(OpenedHandler handler);
    /// Where due notifications are shown in place of the card (tests); an empty one brings the card back.
    using Presenter = std::function<void(const PushNotice&)>;
    static void SetPresenter(Presenter presenter);
    static std::string File();
    /// Forgets what was read, so that the next use reads the file again.
    static void Reset();
};

}  // namespace platform
