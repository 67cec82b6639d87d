#pragma once
// A real HTTP server on 127.0.0.1 and a free port, in a thread of the test. Each path answers in its own
// way; "/hang" holds the request open until the server goes away.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer() {
        // One request a connection: a kept-alive one would hold the server's stop for seconds.
        server_.set_keep_alive_max_count(1);
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            std::lock_guard lock(mutex_);
            auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, "application/json");
            if (!it->second.location.empty()) res.set_header("Location", it->second.location);
        });
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Connections made before the loop starts wait in the listen queue, so this only settles the flag.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    void Answer(const std::string& path, int status, std::string body, std::string location = {}) {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, std::move(body), std::move(location)};
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    int port = 0;
    std::atomic<int> hits{0};

private:
    struct Route {
        int status;
        std::string body, location;
    };
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::map<std::string, Route> routes_;
};

/// Calls `step` until `done` holds or a few seconds of wall time have passed; whether it held.
inline bool PollUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
