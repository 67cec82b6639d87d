#pragma once
// Opening things outside the game: web pages in the browser, the game's own pages (its privacy policy,
// terms and store page, shipped under content/pages) in the browser too, and the game's own shared
// picture in the system's viewer. Nothing else is ever opened, every address is checked first, and no
// shell sees it.
#include <functional>
#include <string>

namespace platform {

class UrlOpener {
public:
    enum class Kind { Rejected, Web, SharedPicture, GamePage };

    /// What an address is: an http(s) web address, a PNG file inside the data folder's cache, or one of
    /// the game's pages named from the content folder ("pages/privacy_policy.html"). For a rejected one
    /// `why` says what is wrong.
    static Kind Check(const std::string& address, std::string* why = nullptr);
    /// Opens a checked address. False, with a log line, for an unset, bad or unopenable one.
    static bool Open(const std::string& address);
    /// Opens the address held by a setting; an unset setting is named in the log.
    static bool OpenSetting(const std::string& key);

    /// Hands a checked address (a web address, or a file:// one) to the system. The default asks SDL;
    /// tests put their own.
    using Launcher = std::function<bool(const std::string& url)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace platform
