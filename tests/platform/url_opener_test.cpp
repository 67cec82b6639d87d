/*
 * Checks which addresses UrlOpener lets out of the game and the exact URL it hands to the system.
 * The fixture builds a throwaway data folder holding a cache and game pages, swaps the system
 * launcher for one that records URLs, and collects log lines. The table test passes each address
 * to Check and then to Open, comparing the verdict, the reason, the launched URL and the log. The
 * last test takes the address from a config setting instead.
 */
#include "platform/url_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace {

using platform::UrlOpener;
using Kind = UrlOpener::Kind;

// The files really exist on disk because the verdict depends on them: a missing picture or a link
// that leads out of the cache is rejected although its name looks right.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen suffix over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char dir[] = "/tmp/brackenholt-open-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        // The data folder is set before the cache path is asked for, since the cache is expected
        // inside it and the final remove_all(data) has to take both away.
        engine::Folders::SetData(data);
        cache = engine::Folders::Cache();
        std::ofstream(cache + "/output.png") << "png";
        std::ofstream(cache + "/my picture.PNG") << "png";
        std::ofstream(cache + "/notes.txt") << "text";
        std::ofstream(data + "/outside.png") << "png";
        // Sits in the cache with a picture's extension, but its target lies outside, so a check of
        // the path text alone would accept it.
        std::filesystem::create_symlink(data + "/outside.png", cache + "/link.png");
        std::filesystem::create_directories(data + "/content/pages");
        engine::Folders::SetContent(data + "/content");
        std::ofstream(data + "/content/pages/privacy_policy.html") << "<p>";
        std::ofstream(data + "/content/pages/notes.txt") << "text";
        std::ofstream(data + "/content/secret.html") << "<p>";
        UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The text arrives as a view, so each line is copied into a string that outlasts the call.
        logId = engine::AddLogListener([this](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    void TearDown() override {
        // The listener and the launcher both hold this fixture's pointer, so they are detached
        // before it is destroyed.
        engine::RemoveLogListener(logId);
        UrlOpener::SetLauncher({});
        std::filesystem::remove_all(data);
    }
    std::string data, cache;
    std::vector<std::string> opened, lines;
    int logId = 0;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesTheGamesPagesAndTheCachesPicturesAreOpened) {
    struct Case {
        std::string address;
        Kind kind;
        std::string url;  // as handed to the system
    } cases[] = {
        {"https://example.com/store?id=1&lang=en#top", Kind::Web, "https://example.com/store?id=1&lang=en#top"},
        {"HTTP://Example.com", Kind::Web, "HTTP://Example.com"},
        {"http://[::1]:8080/x%20y", Kind::Web, "http://[::1]:8080/x%20y"},
        {cache + "/output.png", Kind::SharedPicture, "file://" + cache + "/output.png"},
        {cache + "/my picture.PNG", Kind::SharedPicture, "file://" + cache + "/my%20picture.PNG"},
        {cache + "/../cache/output.png", Kind::SharedPicture, "file://" + cache + "/output.png"},
        {"", Kind::Rejected, ""},
        {"javascript:alert(1)", Kind::Rejected, ""},
        {"file://" + cache + "/output.png", Kind::Rejected, ""},
        {"ftp://example.com/x", Kind::Rejected, ""},
        {"http://", Kind::Rejected, ""},
        {"http://:80/x", Kind::Rejected, ""},
        {"http://exa mple.com", Kind::Rejected, ""},
        {"http://example.com/\"onclick", Kind::Rejected, ""},
        {"http://example.com/'$(reboot)'", Kind::Rejected, ""},
        {"http://example.com/\n", Kind::Rejected, ""},
        {"http://example.com/%zz", Kind::Rejected, ""},
        {"https://bank.com@evil.example/", Kind::Rejected, ""},
        {"http://example.com:99999/", Kind::Rejected, ""},
        {"http://-example.com/", Kind::Rejected, ""},
        {"https://example.com/" + std::string(3000, 'a'), Kind::Rejected, ""},
        {cache + "/notes.txt", Kind::Rejected, ""},
        {cache + "/missing.png", Kind::Rejected, ""},
        {cache + "/link.png", Kind::Rejected, ""},
        {data + "/outside.png", Kind::Rejected, ""},
        {cache + "/../outside.png", Kind::Rejected, ""},
        {"output.png", Kind::Rejected, ""},
        // The game's own pages, named from the content folder.
        {"pages/privacy_policy.html", Kind::GamePage, "file://" + data + "/content/pages/privacy_policy.html"},
        {"pages/../secret.html", Kind::Rejected, ""},
        {"pages/notes.txt", Kind::Rejected, ""},
        {"pages/missing.html", Kind::Rejected, ""},
        {"secret.html", Kind::Rejected, ""},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because one row is more than 3000 long.
        SCOPED_TRACE(c.address.substr(0, 80));
        opened.clear();
        lines.clear();
        std::string why;
        EXPECT_EQ(UrlOpener::Check(c.address, &why), c.kind);
        // A reason is given exactly when the address is rejected.
        EXPECT_EQ(why.empty(), c.kind != Kind::Rejected) << why;
        EXPECT_EQ(UrlOpener::Open(c.address), c.kind != Kind::Rejected);
        if (c.kind == Kind::Rejected) {
            EXPECT_TRUE(opened.empty());
            // Counted after both calls, so Check has to stay silent and Open has to log one line.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(why), std::string::npos) << lines[0];
        } else {
            EXPECT_EQ(opened, std::vector{c.url});
        }
    }
}

TEST_F(UrlOpenerTest, AnUnsetSettingOpensNothingAndSaysWhich) {
    engine::Config::Set("privacy_url", "");
    EXPECT_FALSE(UrlOpener::OpenSetting("privacy_url"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'privacy_url' is not set"), std::string::npos);
    engine::Config::Set("privacy_url", "https://example.com/privacy");
    EXPECT_TRUE(UrlOpener::OpenSetting("privacy_url"));
    // Nothing was cleared since the first call, so a single entry also proves that the empty
    // setting launched nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

}  // namespace
