#pragma once
// The internet clock: the date and time by a time service, to the minute, which moving the device's
// clock cannot change. It fetches when it first runs, every 300 s of game time, when the game comes
// back from a pause and when asked. The last fetch's outcome is also the game's test of being online.
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/singleton.h"
#include "engine/core/event.h"
#include "platform/http.h"

class InternetDateTime : public Torvane::Patterns::Singleton<InternetDateTime> {
public:
    /// The reply as read: only its "datetime" member counts.
    struct WorldClockJson {
        std::string datetime;
    };
    /// The outcome of one fetch.
    struct WorldClockResult {
        core::DateTime result;
        std::optional<std::string> error;
        bool succeeded = false;

        explicit WorldClockResult(core::DateTime r) : result(r), succeeded(true) {}
        explicit WorldClockResult(std::string e) : error(std::move(e)) {}
        WorldClockResult(core::DateTime r, std::string e) : result(r), error(std::move(e)) {}
    };

    /// The time service's endpoint: the `time_url` setting, else the device's own stand-in.
    static std::string SERVER_URL() { return platform::Http::TimeServiceUrl(); }
    /// The date and time of the last fetch while it succeeded; the zero date otherwise.
    static core::DateTime Now();
    static bool bHasInternetConnection() { return s_hasInternetConnection; }
    /// Raised after every completed fetch.
    static inline engine::Event<const WorldClockResult&> OnWorldClockFinished;

    /// Starts a fetch unless one runs; its end raises OnWorldClockFinished.
    void Fetch();
    bool Fetching() const { return fetchRoutine.Running(); }

    /// Reads a reply: null for one that cannot be read or names a date that does not exist, with `why`.
    static std::optional<core::DateTime> ParseReply(const std::string& data, std::string* why = nullptr);

    static void Describe(engine::Type<InternetDateTime>& t);
    void OnFirstRun() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static constexpr float kRefreshSeconds = 300;

private:
    engine::Routine GetData();
    bool ProcessJson(const std::string& data);
    engine::Routine SlowUpdate(float refresTime);
    void Abandon();

    engine::RoutineHandle fetchRoutine;
    platform::Http::Id request_ = 0;
    core::DateTime dateTime;
    static inline bool s_hasInternetConnection = false;
};
