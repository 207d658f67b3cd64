#include "platform/file_io.h"

#include "platform/user_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace orvello {

namespace {

[[noreturn]] void fail(const char* doing, const std::string& path, int error) {
    throw FileError(std::string("Cannot ") + doing + " \"" + path + "\": " + std::strerror(error) +
                    ".");
}

// Closes the descriptor and removes the temporary file unless kept.
struct TemporaryFile {
    std::string path;
    int fd = -1;
    bool kept = false;
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!kept) std::remove(path.c_str());
    }
};

} // namespace

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) fail("open", path, errno);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) fail("read", path, error);
    return bytes;
}

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    TemporaryFile temp{(folder / hidden).string()};
    temp.fd = ::mkstemp(temp.path.data());
    if (temp.fd < 0) {
        temp.kept = true; // nothing was created
        fail("save", path, errno);
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(temp.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("save", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // A new file gets the usual permissions, not mkstemp's owner-only ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temp.fd, 0666 & ~mask);
    const bool synced = ::fsync(temp.fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(temp.fd) == 0;
    temp.fd = -1;
    if (!synced) fail("save", path, syncError);
    if (!closed) fail("save", path, errno);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) fail("save", path, errno);
    temp.kept = true;
}

} // namespace orvello
