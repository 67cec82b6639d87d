/*
 * Finds the identifier by trying one source after another and remembers the first that is not
 * empty for the rest of the run.
 */
#include "platform/device_id.h"

#include <random>

#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "platform/storage.h"

namespace platform {
namespace {
// The identifier files end in a line break, which must not become part of the identifier.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}
}  // namespace

std::string DeviceId() {
    static std::string id;
    if (!id.empty()) return id;
    if (engine::Config::Has("device_id")) return id = engine::Config::Get("device_id");
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (auto s = ReadFile(path); s && !Trimmed(*s).empty()) return id = Trimmed(*s);
    const std::string kept = engine::Folders::Data() + "/device_id";
    if (auto s = ReadFile(kept); s && !Trimmed(*s).empty()) return id = Trimmed(*s);
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    // Makes 32 hexadecimal digits, 4 random bits each.
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    std::string error;
    // If this fails, the identifier still holds for this run, but the next run makes another.
    if (!WriteFileAtomic(kept, id + "\n", &error))
        engine::Warn("cannot keep the device identifier in {}: {}", kept, error);
    return id;
}

}  // namespace platform
