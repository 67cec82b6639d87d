/*
 * Fetches the date and time from a web service and publishes it, together with whether the
 * internet was reached. Fetch starts the GetData routine, which waits for the reply and hands a
 * good one to ProcessJson; ParseReply checks the text strictly before any state changes. Both
 * outcomes are raised through OnWorldClockFinished when it has listeners. fetchRoutine and
 * request_ describe the one fetch under way, and Abandon must clear them before a new one can
 * replace it.
 */
#include "services/internet_date_time.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

// A whole decimal number and nothing else; no sign, no spaces.
std::optional<int> Decimal(std::string_view s) {
    int v = 0;
    // The first character is tested because from_chars would accept a minus sign.
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Requiring the end to be reached rejects text such as "1a", of which from_chars would read
    // only the 1. A number too large for int fails through the error code.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

// While the connection flag is down or no instance exists, callers get a default DateTime and must
// be ready for it.
core::DateTime InternetDateTime::Now() {
    if (!s_hasInternetConnection || !HasInstance()) return {};
    return Instance().dateTime;
}

void InternetDateTime::Describe(engine::Type<InternetDateTime>& t) { t.Operation("Fetch", &InternetDateTime::Fetch); }

void InternetDateTime::OnFirstRun() {
    if (RemovingSelf()) return;
    Fetch();
    // The refresh loop waits before its first fetch, so it does not repeat the one just started.
    StartRoutine(SlowUpdate(kRefreshSeconds));
}

void InternetDateTime::OnApplicationPause(bool paused) {
    if (paused || RemovingSelf()) return;
    // A fetch that hung while the game was away is given up for a fresh one.
    Abandon();
    Fetch();
}

void InternetDateTime::OnDestroy() { Abandon(); }

// Ends only the fetch, not the refresh loop. The routine is stopped as well as the request: left
// waiting for a reply, it would keep Fetch from starting another. A request_ of 0 means that none
// is out, so calling this twice does no harm.
void InternetDateTime::Abandon() {
    if (fetchRoutine) StopRoutine(fetchRoutine);
    fetchRoutine = {};
    if (request_) platform::Http::Cancel(request_);
    request_ = 0;
}

void InternetDateTime::Fetch() {
    if (fetchRoutine.Running() || RemovingSelf()) return;
    fetchRoutine = StartRoutine(GetData());
}

engine::Routine InternetDateTime::SlowUpdate(float refresTime) {
    for (;;) {
        co_await engine::GameSeconds(refresTime);
        // If the previous fetch is still waiting, this call does nothing and the loop tries again
        // after the next interval.
        Fetch();
    }
}

engine::Routine InternetDateTime::GetData() {
    // Shared between the routine and the callback, so that a reply arriving after the routine was
    // stopped still has somewhere to be written.
    auto reply = std::make_shared<std::optional<platform::HttpResult>>();
    request_ = platform::Http::Get(
        SERVER_URL(), [reply](const platform::HttpResult& r) { *reply = r; }, Life());
    co_await engine::WaitUntil([reply] { return reply->has_value(); });
    // The request has finished, so Abandon must no longer try to cancel it.
    request_ = 0;
    const platform::HttpResult& r = **reply;
    if (!r.ok()) {
        // Lowered before the event, so that a listener calling Now() already sees the game as
        // offline.
        s_hasInternetConnection = false;
        engine::Warn("ERROR: {}", r.error);
        if (OnWorldClockFinished.ListenerCount() > 0) OnWorldClockFinished.Raise(WorldClockResult(r.error));
    } else if (ProcessJson(r.body)) {
        // Set after the event: its listeners take the date from the result.
        s_hasInternetConnection = true;
    }
}

std::optional<core::DateTime> InternetDateTime::ParseReply(const std::string& data, std::string* why) {
    auto fail = [&](const char* reason) -> std::optional<core::DateTime> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below turns into an ordinary failure.
    const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_object()) return fail("the reply is not a JSON object");
    auto it = j.find("datetime");
    if (it == j.end() || !it->is_string()) return fail("the reply has no \"datetime\" text");
    WorldClockJson json{it->get<std::string>()};
    const std::string_view text = json.datetime;
    // "2019-03-04T21:07:45.123456+00:00": the date, then hours and minutes; the rest is not read.
    if (text.size() < 16) return fail("the \"datetime\" text is too short");
    // Sixteen characters are just enough for "2019-03-04T21:07". The separator at position 10 is
    // skipped unchecked, so a space there is accepted too.
    const std::string_view date = text.substr(0, 10), clock = text.substr(11, 5);
    if (date[4] != '-' || date[7] != '-' || clock[2] != ':')
        return fail("the \"datetime\" text is not a date and time");
    auto year = Decimal(date.substr(0, 4)), month = Decimal(date.substr(5, 2)), day = Decimal(date.substr(8, 2));
    auto hour = Decimal(clock.substr(0, 2)), minute = Decimal(clock.substr(3, 2));
    if (!year || !month || !day || !hour || !minute)
        return fail("the \"datetime\" text holds parts that are not numbers");
    // Seconds are set to 0, so 21:07:45 becomes 21:07:00. Numbers that form no real date, such as
    // February 30, give no value.
    auto dt = core::DateTime::FromParts(*year, *month, *day, *hour, *minute, 0);
    if (!dt) return fail("the \"datetime\" text names a date that does not exist");
    return dt;
}

bool InternetDateTime::ProcessJson(const std::string& data) {
    std::string why;
    std::optional<core::DateTime> read = ParseReply(data, &why);
    if (!read) {
        s_hasInternetConnection = false;
        engine::Warn("The time service's reply could not be used: {}", why);
        if (OnWorldClockFinished.ListenerCount() > 0) OnWorldClockFinished.Raise(WorldClockResult(why));
        return false;
    }
    // Written only after a successful read, so a bad reply leaves the earlier date in place.
    dateTime = *read;
    if (OnWorldClockFinished.ListenerCount() > 0) OnWorldClockFinished.Raise(WorldClockResult(dateTime));
    return true;
}
