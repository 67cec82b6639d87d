#include "platform/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxLength = 2048;

// Empty until SetLauncher gives one, and an empty one means SystemLaunch; setting an empty
// launcher therefore brings the default back.
UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

bool SystemLaunch(const std::string& url) {
    // SDL starts the desktop's opener with the address as one argument (fork and exec, no shell).
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Warn("The system could not open {}: {}", url, SDL_GetError());
    return false;
}

// `prefix` must be in lower case: only the characters of `s` are lowered before comparing.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The characters a web address may hold, less the apostrophe and the dollar: legal, but never needed by
// the game's addresses, and the ones that a careless program downstream might read as its own.
bool AllowedInUrl(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!&()*+,;=%").find(c) != std::string_view::npos;
}

bool CheckHost(std::string_view authority, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    // What stands before an '@' is a user name, however much it looks like a host; the browser
    // would go to what follows it.
    if (authority.find('@') != std::string_view::npos) return fail("an address with a user name is not opened");
    std::string_view host = authority, port;
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos || close == 1) return fail("the host is not a whole IPv6 address");
        for (char c : host.substr(1, close - 1))
            if (!IsHex(c) && c != ':' && c != '.') return fail("the host is not a whole IPv6 address");
        // For "[::1]:80" `close` is 4, the host checked is "::1", and the port is ":80", then
        // "80". Anything but a colon after the bracket is refused.
        port = host.substr(close + 1);
        if (!port.empty() && port.front() != ':') return fail("the host is not a whole IPv6 address");
        if (!port.empty()) port.remove_prefix(1);
        host = {};
    } else {
        const size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty()) return fail("the port is empty");
        }
        // Past this line `host` holds at least one character, which host.front() below needs.
        if (authority.empty() || (colon == 0)) return fail("the address has no host");
        for (char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
                return fail("the host holds characters a host name cannot");
        if (host.front() == '-' || host.front() == '.') return fail("the host holds characters a host name cannot");
    }
    if (!port.empty()) {
        // Length and digits are tested before std::stoi, which would throw on letters or on a
        // number too large; at most 99999 reaches it. "0" and "65536" pass those tests and fail
        // the range.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(port)) == 0 || std::stoi(std::string(port)) > 65535)
            return fail("the port is not a number from 1 to 65535");
    }
    return true;
}

bool CheckWeb(const std::string& a, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (a.size() > kMaxLength) return fail("the address is too long");
    for (size_t i = 0; i < a.size(); ++i) {
        if (!AllowedInUrl(a[i])) return fail("the address holds a character that a web address cannot");
        // An escape needs two hex digits: in "a%4" the '%' is at 1, and 1 + 2 reaches the size 3,
        // so it is refused before a[i + 2] is read.
        if (a[i] == '%' && (i + 2 >= a.size() || !IsHex(a[i + 1]) || !IsHex(a[i + 2])))
            return fail("the address holds a broken %-escape");
    }
    const size_t start = a.find("//") + 2;
    const size_t end = a.find_first_of("/?#", start);
    return CheckHost(std::string_view(a).substr(start, end == std::string::npos ? std::string::npos : end - start),
                     why);
}

bool InsideCache(const std::string& path, fs::path* resolved, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty() || path.front() != '/') return fail("not a web address, nor a file of the game's cache");
    std::error_code ec;
    const fs::path cache = fs::canonical(engine::Folders::Cache(), ec);
    if (ec) return fail("the game's cache folder cannot be found");
    // The real file, after every link and "..": it must lie under the cache.
    const fs::path real = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(real, ec)) return fail("the file does not exist");
    // Compared folder by folder, not as text: with a cache at /d/cache, the file /d/cache2/a.png
    // differs at "cache2" and is refused, though its text starts the same.
    auto [c, r] = std::mismatch(cache.begin(), cache.end(), real.begin(), real.end());
    if (c != cache.end()) return fail("only files of the game's cache are opened");
    // The extension is the resolved file's, so a link named .png to another kind of file is
    // refused; .PNG is accepted.
    std::string ext = real.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (ext != ".png") return fail("only the game's PNG pictures are opened");
    *resolved = real;
    return true;
}

/// One of the game's own pages: an HTML file under the content folder's pages, named from the content
/// folder.
bool InsidePages(const std::string& path, fs::path* resolved, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!path.starts_with("pages/")) return fail("not a web address, nor a file of the game's cache");
    std::error_code ec;
    const fs::path pages = fs::canonical(fs::path(engine::Folders::Content()) / "pages", ec);
    if (ec) return fail("the game's pages cannot be found");
    // "pages/../x.html" has the right prefix, but resolves to a file beside the pages folder and
    // fails the comparison below.
    const fs::path real = fs::canonical(fs::path(engine::Folders::Content()) / path, ec);
    if (ec || !fs::is_regular_file(real, ec)) return fail("the game's page does not exist");
    auto [c, r] = std::mismatch(pages.begin(), pages.end(), real.begin(), real.end());
    if (c != pages.end()) return fail("only the game's own pages are opened");
    if (real.extension() != ".html") return fail("only the game's HTML pages are opened");
    *resolved = real;
    return true;
}

std::string FileUrl(const fs::path& p) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    // Other bytes become '%' and two hex digits: a space, 0x20, gives "%20". The byte is unsigned
    // so that c >> 4 stays within 0 to 15.
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// `why` is written only on rejection and `url` only on acceptance; either may be null. Emptiness
// is tested first because front() needs a character. An address with another scheme, such as ftp:,
// does not start with '/', so it goes to InsidePages and is refused there for lacking the pages/
// prefix.
UrlOpener::Kind Classify(const std::string& address, std::string* why, std::string* url) {
    if (address.empty()) {
        if (why) *why = "no address is set";
        return UrlOpener::Kind::Rejected;
    }
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://")) {
        if (!CheckWeb(address, why)) return UrlOpener::Kind::Rejected;
        if (url) *url = address;
        return UrlOpener::Kind::Web;
    }
    fs::path real;
    if (address.front() != '/') {
        if (!InsidePages(address, &real, why)) return UrlOpener::Kind::Rejected;
        if (url) *url = FileUrl(real);
        return UrlOpener::Kind::GamePage;
    }
    if (!InsideCache(address, &real, why)) return UrlOpener::Kind::Rejected;
    if (url) *url = FileUrl(real);
    return UrlOpener::Kind::SharedPicture;
}

}  // namespace

UrlOpener::Kind UrlOpener::Check(const std::string& address, std::string* why) {
    return Classify(address, why, nullptr);
}

bool UrlOpener::Open(const std::string& address) {
    std::string why, url;
    if (Classify(address, &why, &url) == Kind::Rejected) {
        engine::Warn("Nothing opened for '{}': {}.", address, why);
        return false;
    }
    auto& launcher = CurrentLauncher();
    const bool opened = launcher ? launcher(url) : SystemLaunch(url);
    if (opened) engine::Info("Handed to the system to open: {}", url);
    return opened;
}

bool UrlOpener::OpenSetting(const std::string& key) {
    if (!engine::Config::Has(key)) {
        engine::Warn("Nothing opened: the setting '{}' is not set.", key);
        return false;
    }
    // A setting that is present but empty gets this far and is rejected by Classify.
    return Open(engine::Config::Get(key));
}

void UrlOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

}  // namespace platform
