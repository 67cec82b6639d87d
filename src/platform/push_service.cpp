/*
 * Holds the push state in one process-wide object, part of which is mirrored in a JSON file.
 * Requests become pending notices, and Poll takes out those that are due and hands them to the
 * presenter, the card or the log. Consent, subscription, delivered count and pending list are
 * stored; the start settings, the display mode and the consent requirement live in memory only.
 * The accessors of the stored part call Load first, which returns at once while the right file is
 * already read. Poll does nothing until Start has run.
 */
#include "platform/push_service.h"

#include <fmt/format.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/calendar.h"
#include "engine/core/device.h"
#include "engine/core/fault.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "platform/device_id.h"
#include "platform/storage.h"
#include "platform/system_notification.h"

namespace platform {
namespace {

struct State {
    bool loaded = false;
    bool started = false, consentRequired = false;
    bool consent = false, subscribed = false;
    std::string appId;
    PushStartSettings settings;
    PushInFocus inFocus = PushInFocus::None;
    std::vector<PushNotice> pending;
    int delivered = 0;
    // The path this state belongs to: Load compares it with the current one, and Write saves to
    // it.
    std::string file;
};

State& S() {
    static State s;
    return s;
}

// Kept outside State, like the opened handler below, so that neither Reset nor a reload removes
// the installed functions.
PushService::Presenter& PresenterSlot() {
    static PushService::Presenter p;
    return p;
}

PushService::OpenedHandler& OpenedSlot() {
    static PushService::OpenedHandler h;
    return h;
}

// Whole seconds, the unit of a notice's due time.
int64_t Now() { return engine::Device::NowUtcMicros() / 1000000; }

// Reads the file once for each path: a further call returns early unless the data folder has
// changed or Reset has cleared the state. What the game set during this run is copied out before
// the wipe and put back after it, so only the stored part is replaced.
void Load() {
    State& s = S();
    const std::string file = PushService::File();
    if (s.loaded && s.file == file) return;
    const bool started = s.started, required = s.consentRequired;
    const std::string appId = s.appId;
    const PushStartSettings settings = s.settings;
    const PushInFocus inFocus = s.inFocus;
    s = State{};
    s.loaded = true;
    s.file = file;
    s.started = started;
    s.consentRequired = required;
    s.appId = appId;
    s.settings = settings;
    s.inFocus = inFocus;
    auto text = ReadFile(file);
    if (!text) return;
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    // Both flags must be there as booleans: for a missing key value() yields null, which fails the
    // test. The pending list may be missing, but if present it must be an array.
    const bool shaped = j.is_object() && j.value("consent", nlohmann::json()).is_boolean() &&
                        j.value("subscribed", nlohmann::json()).is_boolean() &&
                        (!j.contains("pending") || j["pending"].is_array());
    if (!shaped) {
        const std::string aside = SetAside(file, "unreadable");
        engine::Error(
            "The push service's file {} could not be read; it is kept as {}. Consent must be given again and "
            "notifications posted before are lost.",
            file, aside.empty() ? std::string("it was") : aside);
        // The stored part is still at its defaults here: no consent, no subscription, nothing
        // pending.
        return;
    }
    s.consent = j["consent"].get<bool>();
    s.subscribed = j["subscribed"].get<bool>();
    // Optional: without a whole number here the count stays 0 and the rest of the file is still
    // used.
    if (auto d = j.find("delivered"); d != j.end() && d->is_number_integer()) s.delivered = d->get<int>();
    if (j.contains("pending"))
        for (const auto& n : j["pending"]) {
            // A notice of the wrong shape is left out alone.
            if (!n.is_object() || !n.value("due", nlohmann::json()).is_number_integer()) continue;
            s.pending.push_back(
                {n.value("title", std::string()), n.value("message", std::string()), n["due"].get<int64_t>()});
        }
}

// Needs an earlier Load, which sets the path; the whole stored part is written each time.
void Write() {
    State& s = S();
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& n : s.pending) pending.push_back({{"title", n.title}, {"message", n.message}, {"due", n.due}});
    const nlohmann::json j{
        {"consent", s.consent}, {"subscribed", s.subscribed}, {"delivered", s.delivered}, {"pending", pending}};
    std::string error;
    if (!WriteFileAtomic(s.file, j.dump(1), &error))
        engine::Warn("cannot write the push service's file {}: {}", s.file, error);
}

}  // namespace

std::string PushService::File() { return engine::Folders::Data() + "/push.json"; }

// This clears the started flag and the settings too, so Poll stays idle until Start is called
// again.
void PushService::Reset() { S() = State{}; }

void PushService::Start(const std::string& appId, const PushStartSettings& settings) {
    Load();
    S().started = true;
    S().appId = appId;
    S().settings = settings;
    engine::Info(
        "The push service has started for {} (permission asked by the service: {}; launch addresses "
        "open in the game: {}).",
        appId.empty() ? std::string("this game") : appId, settings.autoPrompt ? "yes" : "no",
        settings.inAppLaunchUrl ? "yes" : "no");
}

PushStartSettings PushService::Settings() { return S().settings; }

void PushService::SetInFocusDisplay(PushInFocus display) { S().inFocus = display; }

PushInFocus PushService::InFocusDisplay() { return S().inFocus; }

void PushService::SetOpenedHandler(OpenedHandler handler) { OpenedSlot() = std::move(handler); }

bool PushService::Started() { return S().started; }

void PushService::RequireConsent(bool required) {
    Load();
    // Not written to the file, so the game has to state the requirement in each run.
    S().consentRequired = required;
}

bool PushService::ConsentRequired() { return S().consentRequired; }

void PushService::SetConsent(bool given) {
    Load();
    // An unchanged value costs no disk write.
    if (S().consent == given) return;
    S().consent = given;
    Write();
}

bool PushService::Consent() {
    Load();
    return S().consent;
}

void PushService::SetSubscription(bool on) {
    Load();
    if (S().subscribed == on) return;
    S().subscribed = on;
    Write();
}

bool PushService::Subscribed() {
    Load();
    return S().subscribed;
}

std::string PushService::UserId() { return "device-" + DeviceId(); }

// Consent is checked here and once more in Poll, because it can be withdrawn in between; the
// subscription counts only when the notice falls due. A due time already past is accepted and is
// taken up by the next Poll.
void PushService::Post(const std::string& userId, const PushNotice& notice) {
    Load();
    if (userId != UserId()) {
        engine::Warn("A notification for {} is not for this device; it is dropped.", userId);
        return;
    }
    if (S().consentRequired && !S().consent) {
        engine::Info("A notification was posted without the player's consent; it is dropped.");
        return;
    }
    S().pending.push_back(notice);
    Write();
}

namespace {

// Indexed by weekday number with Sunday at 0, so the order matters.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Index 0 is January while a CivilDate month starts at 1, hence the shifts by one in the two
// functions below.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Rounds down instead of toward zero, so that times before 1970 fall on the earlier day. For -1
// second, -1 / 86400 is 0 and the correction makes it -1; the rest is then 86399, which is
// 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// For 90061 seconds, days is 1 and rest is 3661, which gives "Friday, 02 January 1970 01:01:01".
std::string PushService::SendAfterText(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, 86400), rest = seconds - days * 86400;
    const engine::CivilDate date = engine::CivilFromDays(days);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02}", kDays[engine::WeekdayOfDays(days)], date.day,
                       kMonths[date.month - 1], date.year, rest / 3600, rest / 60 % 60, rest % 60);
}

// Parses loosely, then accepts only text that SendAfterText would produce exactly. "Monday, 4
// January 2027 09:15:00" is therefore refused, since its day is written back as 04. A change to
// the format in one function must be made in the other too.
std::optional<int64_t> PushService::ReadSendAfter(const std::string& text) {
    char day[16] = {}, month[16] = {};
    int d = 0, y = 0, hh = 0, mm = 0, ss = 0, used = 0;
    // The %n is not counted among the 7 fields; it stores how many characters were read, and
    // comparing that with the size refuses trailing text. The width of 15 leaves room for the
    // terminator in the 16-byte buffers.
    if (std::sscanf(text.c_str(), "%15[A-Za-z], %d %15[A-Za-z] %d %d:%d:%d%n", day, &d, month, &y, &hh, &mm, &ss,
                    &used) != 7 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    int m = 0;
    while (m < 12 && std::string(kMonths[m]) != month) ++m;
    // An m of 12 means that no month name matched. This check must come before the conversion,
    // which expects a real month.
    if (m == 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 59 || hh < 0 || mm < 0 || ss < 0) return std::nullopt;
    const int64_t seconds = engine::DaysFromCivil(y, m + 1, d) * 86400 + hh * 3600 + mm * 60 + ss;
    // Written back, it must read the same: no 31 April, no weekday that does not go with the date.
    if (SendAfterText(seconds) != text) return std::nullopt;
    return seconds;
}

bool PushService::PostRequest(const nlohmann::json& request) {
    auto refuse = [](const char* why) {
        engine::Warn("A notification request is refused: {}.", why);
        return false;
    };
    // Fetches the "en" text under a key. Each level is tested before it is indexed, because
    // operator[] on a const json object requires the key to exist.
    auto english = [&](const char* key) -> std::optional<std::string> {
        if (!request.is_object() || !request.contains(key) || !request[key].is_object()) return std::nullopt;
        const nlohmann::json& text = request[key];
        if (!text.contains("en") || !text["en"].is_string()) return std::nullopt;
        return text["en"].get<std::string>();
    };
    const std::optional<std::string> message = english("contents"), title = english("headings");
    if (!message) return refuse("it has no \"contents\" with an \"en\" text");
    if (!title) return refuse("it has no \"headings\" with an \"en\" text");
    const auto ids = request.find("include_player_ids");
    if (ids == request.end() || !ids->is_array() || ids->empty())
        return refuse("\"include_player_ids\" is no list of users");
    const auto after = request.find("send_after");
    if (after == request.end() || !after->is_string()) return refuse("it has no \"send_after\" time");
    const std::optional<int64_t> due = ReadSendAfter(after->get<std::string>());
    if (!due) return refuse("its \"send_after\" time cannot be read");
    bool posted = false;
    // Post queues the notice for an entry that names this device, so a repeated identifier queues
    // it again; entries for other users are dropped there.
    for (const nlohmann::json& id : *ids) {
        if (!id.is_string()) return refuse("\"include_player_ids\" holds something other than a user");
        Post(id.get<std::string>(), {*title, *message, *due});
        posted = posted || id.get<std::string>() == UserId();
    }
    return posted;
}

std::vector<PushNotice> PushService::Pending() {
    Load();
    return S().pending;
}

void PushService::ClearDelivered() {
    Load();
    if (S().delivered == 0) return;
    S().delivered = 0;
    Write();
}

int PushService::DeliveredCount() {
    Load();
    return S().delivered;
}

void PushService::Poll() {
    State& s = S();
    if (!s.started) return;
    PumpSystemNotifications();
    Load();
    if (s.pending.empty()) return;
    const int64_t now = Now();
    std::vector<PushNotice> due, later;
    // A notice due exactly now counts as due: with now at 100, those at 99 and 100 go to due and
    // 101 to later. The notices are moved out, so s.pending must be replaced straight after.
    for (auto& n : s.pending) (n.due <= now ? due : later).push_back(std::move(n));
    s.pending = std::move(later);
    if (due.empty()) return;
    // A notice that falls due after consent was withdrawn, or without the subscription, is dropped.
    if ((s.consentRequired && !s.consent) || !s.subscribed) {
        engine::Info("{} notification(s) fell due without the player's consent or subscription; none is shown.",
                     due.size());
        Write();
        return;
    }
    s.delivered += static_cast<int>(due.size());
    // The shortened list and the new count are saved before anything is shown, so that a stop
    // midway does not bring the same notices up again. The loop below runs over a local list, so a
    // handler may call Post meanwhile.
    Write();
    for (const auto& n : due) {
        if (auto& p = PresenterSlot()) {
            engine::Guarded("push notification", [&] { p(n); });
        } else if (s.inFocus == PushInFocus::Notification) {
            // The notice is captured by copy because the card can be opened after this list is
            // gone. The handler is looked up at that moment, so one installed later is the one
            // that runs.
            ShowSystemNotification(n, [n] {
                if (auto& opened = OpenedSlot()) opened(n);
            });
        } else {
            engine::Info("Notification: {}: {}", n.title, n.message);
        }
    }
}

void PushService::SetPresenter(Presenter presenter) { PresenterSlot() = std::move(presenter); }

}  // namespace platform
