/*
 * File helpers that report failure through their return values: whole reads, replacement through a
 * temporary neighbour, and renaming a file out of the way.
 */
#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Remove(const std::string& path) {
    // A file that is already absent counts as removed, since fs::remove sets no error for it.
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

// Writes and syncs a neighbour file, then renames it over the path, so a reader finds either the
// old content or the new, never a half. The neighbour shares the folder because rename cannot
// cross file systems.
bool WriteFileAtomic(const std::string& path, const std::string& content, std::string* error) {
    const std::string temp = path + ".writing";
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create the temporary file");
    size_t done = 0;
    while (done < content.size()) {
        // A write may take fewer bytes than offered: if 6 of 10 go out, the next round offers 4
        // from offset 6.
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // close and unlink can change errno, which fail reads for its message.
            const int e = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = e;
            return fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = e;
        return fail("cannot sync");
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return fail("cannot close");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        errno = e;
        return fail("cannot replace the file");
    }
    // The rename itself reaches the disk only with the folder.
    const std::string dir = fs::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new file is already in place, so a failure here is not reported.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Takes the first free number from 1 to 999: if "a.unreadable-1" exists, "a" becomes
// "a.unreadable-2". An empty result means the file was not moved.
std::string SetAside(const std::string& path, const std::string& why) {
    for (int i = 1; i < 1000; ++i) {
        std::string target = path + "." + why + "-" + std::to_string(i);
        if (Exists(target)) continue;
        std::error_code ec;
        fs::rename(path, target, ec);
        return ec ? std::string() : target;
    }
    return {};
}

}  // namespace platform
