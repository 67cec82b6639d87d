#pragma once
// The game's HTTP client: GET requests that run beside the frame loop and answer on it. Nothing here
// ever waits: transfers advance a little at each Poll, which the platform's system calls once a frame.
//
// Addresses of the form "device:NAME" are answered on the machine itself (the time service and the
// connectivity probe while their settings are unset), through the same path as any other reply.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/life.h"

namespace platform {

enum class HttpFailure {
    None = 0,
    Offline,   // the device has no network
    BadUrl,    // not an http(s) address, nor one that the device answers
    Timeout,   // no whole reply within the time allowed
    Status,    // the server answered with an error status
    TooLarge,  // the reply passed the size limit
    Transport  // anything else on the way: no route, refused, a certificate that does not check
};

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    /// Readable, naming the address; empty on success.
    std::string error;
    std::string body;
    /// The server's status, 0 when there was none.
    long status = 0;
    bool ok() const { return failure == HttpFailure::None; }
};

using HttpCallback = std::function<void(const HttpResult&)>;

struct HttpOptions {
    /// Seconds for the whole transfer; 0 takes the `http_timeout` setting (10 when unset).
    double timeoutSeconds = 0;
    size_t maxBytes = 1 << 20;
};

class Http {
public:
    using Id = uint64_t;

    /// Starts a GET. `done` runs once, inside a later Poll on the main loop, never inside this call; it
    /// is dropped (and the transfer abandoned) when `owner` dies first. With the device offline the
    /// request fails at the next Poll.
    static Id Get(const std::string& url, HttpCallback done, engine::LifeToken owner = nullptr,
                  HttpOptions options = {});
    /// Abandons a request; its callback never runs. An unknown or finished id is no error.
    static void Cancel(Id id);
    static void CancelAll();
    /// Advances the transfers and runs the callbacks of those that ended.
    static void Poll();
    /// Requests started and not yet answered or cancelled.
    static size_t Pending();

    /// The time service's address: the `time_url` setting, else the device's own stand-in.
    static std::string TimeServiceUrl();
    /// The connectivity probe's address: the `probe_url` setting, else the device's own stand-in.
    static std::string ProbeUrl();
    static constexpr const char* kDeviceTime = "device:time";
    static constexpr const char* kDeviceProbe = "device:probe";
};

}  // namespace platform
