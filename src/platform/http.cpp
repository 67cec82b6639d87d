/*
 * Fetches web addresses without making the game wait, and answers "device:" addresses on the
 * machine itself. Get files a request and returns its id; Poll, which has to be called again and
 * again, moves the transfers on, turns finished ones into results and then runs the callbacks.
 * Even a request that fails at once is answered by a later Poll, never inside Get. All requests
 * live in one shared State without a lock, so every call belongs on the same thread.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/device.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace platform {
namespace {

// The transfer library is opened at the first request for the web, not linked in: linked, it and its
// secure-connection libraries would take their pages (about 5 MiB) from the start, in a game that
// mostly asks only the device.
struct CurlApi {
    // Each type has to match the library's own declaration: dlsym gives a bare address, and
    // nothing checks the cast in Curl().
    CURLcode (*global_init)(long);
    CURLM* (*multi_init)();
    CURL* (*easy_init)();
    // Variadic, as in the library, so the compiler converts no argument to the option's type.
    // Callers must pass exactly what the option expects: 1L for a long, a curl_off_t for a size.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
};

// The library's entry points, or null (with the reason logged once) where it cannot be opened.
const CurlApi* Curl() {
    // Runs once, and a failure is remembered too: after a failed open, later requests get null
    // without trying again. The library is never closed, since the pointers lead into it.
    static const CurlApi* api = []() -> const CurlApi* {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            engine::Error("the web cannot be reached: the transfer library does not open ({})", why ? why : "");
            return nullptr;
        }
        // Static, because its address is handed out for the rest of the run.
        static CurlApi a{};
        bool found = true;
        // Goes on after a missing name so that each one is logged; a single one missing still
        // makes the whole library unusable.
        const auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) {
                engine::Error("the web cannot be reached: the transfer library has no {}", name);
                found = false;
            }
        };
        bind(a.global_init, "curl_global_init");
        bind(a.multi_init, "curl_multi_init");
        bind(a.easy_init, "curl_easy_init");
        bind(a.easy_setopt, "curl_easy_setopt");
        bind(a.easy_cleanup, "curl_easy_cleanup");
        bind(a.easy_getinfo, "curl_easy_getinfo");
        bind(a.easy_strerror, "curl_easy_strerror");
        bind(a.multi_add_handle, "curl_multi_add_handle");
        bind(a.multi_remove_handle, "curl_multi_remove_handle");
        bind(a.multi_perform, "curl_multi_perform");
        bind(a.multi_info_read, "curl_multi_info_read");
        return found ? &a : nullptr;
    }();
    return api;
}

// Kept behind a unique_ptr from start to end, because a running transfer holds the addresses of
// the request and of its errorText. Moving the pointer between containers leaves those addresses
// valid.
struct Request {
    Http::Id id = 0;
    std::string url;
    HttpCallback done;
    engine::LifeToken owner;
    // Tells a request made without an owner, which is never dropped for that reason, from one
    // whose owner has gone.
    bool owned = false;
    bool device = false;  // answered on the machine at the next Poll
    HttpOptions options;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    bool OwnerGone() const { return owned && (!owner || !owner->alive); }
};

struct Answer {
    // Null once the answer has been delivered, or cancelled during the delivery.
    std::unique_ptr<Request> request;
    HttpResult result;
};

struct State {
    CURLM* multi = nullptr;
    std::map<Http::Id, std::unique_ptr<Request>> running;
    std::vector<Answer> answered;               // waiting for the next Poll
    std::vector<Answer>* delivering = nullptr;  // the batch whose callbacks run now
    // Counts up from 1, so 0 is never the id of a request.
    Http::Id next = 1;
    void Release(Request& r) {
        // Device requests and transfers that never started have no handle, and a second call finds
        // none either. A handle must leave the multi handle before it is cleaned up.
        if (!r.easy) return;
        Curl()->multi_remove_handle(multi, r.easy);
        Curl()->easy_cleanup(r.easy);
        r.easy = nullptr;
    }
};

// Made once and never destroyed, so that nothing is torn down while the process exits.
State& S() {
    static State* state = new State;
    return *state;
}

// The transfer library wakes on the first request for the web.
CURLM* Multi() {
    State& s = S();
    if (!s.multi) {
        const CurlApi* curl = Curl();
        if (!curl) return nullptr;
        curl->global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl->multi_init();
    }
    return s.multi;
}

HttpResult Failed(HttpFailure failure, const std::string& url, const std::string& why, long status = 0) {
    HttpResult r;
    r.failure = failure;
    r.error = fmt::format("GET {}: {}", url, why);
    r.status = status;
    return r;
}

bool IsWebAddress(const std::string& url) {
    auto starts = [&](std::string_view p) {
        return url.size() > p.size() && std::equal(p.begin(), p.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return starts("http://") || starts("https://");
}

double TimeoutOf(const HttpOptions& o) {
    // The request's own timeout wins, then the `http_timeout` setting. A setting of 0 or less
    // counts as 10 s, so no request waits for ever.
    if (o.timeoutSeconds > 0) return o.timeoutSeconds;
    const double set = engine::Config::GetNumber("http_timeout", 10);
    return set > 0 ? set : 10;
}

// The same reply as a public time service gives for the universal zone, from the device's clock.
std::string DeviceTimeReply() {
    const int64_t micros = engine::Device::NowUtcMicros();
    // Rounds down, also before 1970, where plain division would round towards zero. For -1
    // microsecond this gives second -1 and a fraction of 999999, so the fraction is never
    // negative.
    const int64_t secs = micros >= 0 ? micros / 1000000 : (micros - 999999) / 1000000;
    const int64_t frac = micros - secs * 1000000;
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    gmtime_r(&t, &tm);
    const std::string stamp = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}", tm.tm_year + 1900, tm.tm_mon + 1,
                                          tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, frac);
    // Room for the two digits of the ISO 8601 week and the terminator. The first days of January
    // can belong to the last week of the year before: 1 January 2021 is in week 53.
    char week[4] = {};
    std::strftime(week, sizeof week, "%V", &tm);
    nlohmann::json j = {{"abbreviation", "UTC"},
                        {"datetime", stamp + "+00:00"},
                        {"day_of_week", tm.tm_wday},
                        {"day_of_year", tm.tm_yday + 1},
                        {"dst", false},
                        {"dst_offset", 0},
                        {"raw_offset", 0},
                        {"timezone", "Etc/UTC"},
                        {"unixtime", secs},
                        {"utc_datetime", stamp + "+00:00"},
                        {"utc_offset", "+00:00"},
                        {"week_number", std::atoi(week)}};
    return j.dump();
}

HttpResult DeviceAnswer(const std::string& url) {
    HttpResult r;
    r.status = 200;
    if (url == Http::kDeviceTime)
        r.body = DeviceTimeReply();
    else if (url == Http::kDeviceProbe)
        r.body = "ok";
    else
        return Failed(HttpFailure::BadUrl, url, "the device answers no such address");
    return r;
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Request*>(user);
    const size_t n = size * count;
    // Called for each piece of the reply, so the limit is checked against the sum before anything
    // is added: with 90 bytes held and a limit of 100, a piece of 20 is refused whole.
    if (r->body.size() + n > r->options.maxBytes) {
        r->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    r->body.append(data, n);
    return n;
}

// Has to run before the request is released, since it still asks the handle for the status.
// CURLE_OK only says that the exchange was completed; a 404 arrives here as CURLE_OK too.
HttpResult Outcome(Request& r, CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        Curl()->easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400)
            return Failed(HttpFailure::Status, r.url, fmt::format("the server answered {}", status), status);
        HttpResult ok;
        ok.status = status;
        ok.body = std::move(r.body);
        return ok;
    }
    // Two ways to be too large: Receive stopped the transfer, which the library reports as a mere
    // write error, or the library itself refused the size. The flag tells the first from a real
    // write error.
    if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return Failed(HttpFailure::TooLarge, r.url,
                      fmt::format("the reply is larger than {} bytes", r.options.maxBytes));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Failed(HttpFailure::Timeout, r.url, fmt::format("no whole answer within {} s", TimeoutOf(r.options)));
    // The library's detailed text when it left one, else its general text for the code.
    const std::string detail = r.errorText[0] ? r.errorText : Curl()->easy_strerror(code);
    return Failed(HttpFailure::Transport, r.url, detail);
}

void Finish(std::unique_ptr<Request> r, HttpResult result) {
    // Frees the handle at once; the callback waits in `answered` for Poll.
    S().Release(*r);
    S().answered.push_back({std::move(r), std::move(result)});
}

bool StartTransfer(Request& r) {
    CURLM* multi = Multi();
    if (!multi) return false;
    CURL* e = Curl()->easy_init();
    if (!e) return false;
    r.easy = e;
    // Anything under a millisecond becomes 0 here, and 0 would mean no limit to the library. The
    // max below turns 0.0004 s into 1 ms.
    const long timeoutMs = static_cast<long>(TimeoutOf(r.options) * 1000);
    Curl()->easy_setopt(e, CURLOPT_URL, r.url.c_str());
    Curl()->easy_setopt(e, CURLOPT_HTTPGET, 1L);
    Curl()->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they are held to the same two protocols; a server cannot send the
    // transfer on to a local file.
    Curl()->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    Curl()->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    Curl()->easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, timeoutMs));
    Curl()->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, timeoutMs));
    Curl()->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // the resolver must not raise signals in the game's threads
    Curl()->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl()->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl()->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.options.maxBytes));
    Curl()->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    Curl()->easy_setopt(e, CURLOPT_USERAGENT, "Brackenholt");
    Curl()->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Receive);
    // The library keeps this address until the handle is released, so the request must neither
    // move nor die before that.
    Curl()->easy_setopt(e, CURLOPT_WRITEDATA, &r);
    Curl()->easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorText);
    if (Curl()->multi_add_handle(multi, e) != CURLM_OK) {
        // Never added to the multi handle, so it is cleaned up directly. Clearing r.easy keeps the
        // following Finish from releasing it again.
        Curl()->easy_cleanup(e);
        r.easy = nullptr;
        return false;
    }
    return true;
}

}  // namespace

Http::Id Http::Get(const std::string& url, HttpCallback done, engine::LifeToken owner, HttpOptions options) {
    State& s = S();
    auto r = std::make_unique<Request>();
    r->id = s.next++;
    r->url = url;
    r->done = std::move(done);
    // Read before the next line moves the token away.
    r->owned = static_cast<bool>(owner);
    r->owner = std::move(owner);
    r->options = options;
    // Copied because each branch below gives the request away.
    const Id id = r->id;
    // Checked before the kind of address, so with the network off even a device address fails as
    // Offline.
    if (!engine::Device::NetworkAvailable()) {
        HttpResult f = Failed(HttpFailure::Offline, url, "the device has no network connection");
        Finish(std::move(r), std::move(f));
    } else if (url.rfind("device:", 0) == 0) {
        r->device = true;
        s.running.emplace(id, std::move(r));
    } else if (!IsWebAddress(url)) {
        Finish(std::move(r), Failed(HttpFailure::BadUrl, url, "not an http or https address"));
    } else if (!StartTransfer(*r)) {
        Finish(std::move(r), Failed(HttpFailure::Transport, url, "the transfer could not be started"));
    } else {
        s.running.emplace(id, std::move(r));
    }
    return id;
}

void Http::Cancel(Id id) {
    State& s = S();
    // A request is in one of three places: running, answered, or in the batch being delivered. An
    // id found in none of them is ignored.
    if (auto it = s.running.find(id); it != s.running.end()) {
        s.Release(*it->second);
        s.running.erase(it);
    }
    std::erase_if(s.answered, [id](const Answer& a) { return a.request->id == id; });
    // The batch is being walked by Poll, so its entry is only emptied, not erased; Poll skips it.
    if (s.delivering)
        for (Answer& a : *s.delivering)
            if (a.request && a.request->id == id) a.request.reset();
}

void Http::CancelAll() {
    State& s = S();
    for (auto& [id, r] : s.running) s.Release(*r);
    s.running.clear();
    s.answered.clear();
    if (s.delivering)
        for (Answer& a : *s.delivering) a.request.reset();
}

// Leaves out the batch whose callbacks are running at the moment.
size_t Http::Pending() { return S().running.size() + S().answered.size(); }

void Http::Poll() {
    State& s = S();
    // Transfers whose owner has gone are abandoned; with the network gone, every one fails now. The
    // device's own addresses are answered here, by the flag and the clock as they stand now.
    for (auto it = s.running.begin(); it != s.running.end();) {
        if (it->second->OwnerGone()) {
            s.Release(*it->second);
            it = s.running.erase(it);
        } else if (!engine::Device::NetworkAvailable()) {
            auto r = std::move(it->second);
            it = s.running.erase(it);
            // Built on its own line because it reads r->url: as an argument beside std::move(r),
            // it might be evaluated after the request had been given away.
            HttpResult f = Failed(HttpFailure::Offline, r->url, "the device has no network connection");
            Finish(std::move(r), std::move(f));
        } else if (it->second->device) {
            auto r = std::move(it->second);
            it = s.running.erase(it);
            HttpResult a = DeviceAnswer(r->url);
            Finish(std::move(r), std::move(a));
        } else {
            ++it;
        }
    }
    // Only transfers are left running now.
    if (!s.running.empty() && s.multi) {
        int still = 0;
        // Does what can be done now and returns without waiting, so the transfers advance only as
        // often as Poll is called.
        Curl()->multi_perform(s.multi, &still);
        int left = 0;
        while (CURLMsg* m = Curl()->multi_info_read(s.multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(s.running.begin(), s.running.end(),
                                   [&](auto& p) { return p.second->easy == m->easy_handle; });
            if (it == s.running.end()) continue;
            auto r = std::move(it->second);
            s.running.erase(it);
            // The result is read from the message before Finish, because the message does not
            // survive the removal of its handle.
            HttpResult result = Outcome(*r, m->data.result);
            Finish(std::move(r), std::move(result));
        }
    }
    // A callback may start or cancel requests: deliver from a list of our own.
    auto answered = std::move(s.answered);
    s.answered.clear();
    s.delivering = &answered;
    for (Answer& a : answered) {
        // The owner is checked again here, since an earlier callback of the same batch may have
        // ended its life.
        if (!a.request || a.request->OwnerGone() || !a.request->done) continue;
        HttpCallback done = std::move(a.request->done);
        const HttpResult result = std::move(a.result);
        // Emptied before the call, so a callback that cancels its own id finds nothing left to
        // cancel.
        a.request.reset();
        engine::Guarded("HTTP answer", [&] { done(result); });
    }
    // The batch is local to this call, so the pointer must not outlast it.
    s.delivering = nullptr;
}

// Unless the settings name a web address, both of these stay on the device and the transfer
// library is not opened for them.
std::string Http::TimeServiceUrl() { return engine::Config::Get("time_url", kDeviceTime); }
std::string Http::ProbeUrl() { return engine::Config::Get("probe_url", kDeviceProbe); }

}  // namespace platform
