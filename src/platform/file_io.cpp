#include "platform/file_io.h"

#include "platform/user_error.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvello {

namespace {

enum class Doing { Open, Read, Save };

[[noreturn]] void fail(Doing doing, const std::string& path, int error) {
    static constexpr const char* kEnglish[] = {"open", "read", "save"};
    static constexpr const char* kRussian[] = {"открыть", "прочитать", "сохранить"};
    const auto i = static_cast<std::size_t>(doing);
    const std::string reason = std::strerror(error);
    throw FileError(std::string("Cannot ") + kEnglish[i] + " \"" + path + "\": " + reason + ".",
                    std::string("Не удалось ") + kRussian[i] + " «" + path + "»: " + reason + ".");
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

std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) fail(Doing::Open, path, errno);
    auto tooLarge = [&] {
        std::fclose(f);
        throw FileError("Cannot load \"" + path + "\": the file is larger than " +
                            std::to_string(limit) + " bytes.",
                        "Не удалось загрузить «" + path + "»: файл больше " +
                            std::to_string(limit) + " байт.");
    };
    struct stat info {};
    if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > limit)
        tooLarge();
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (n > limit - bytes.size()) tooLarge();
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) fail(Doing::Read, path, error);
    return bytes;
}

namespace {

// The file a save replaces: a link is written through to the file it names,
// as the desktop's own saves do, so the link stays a link.
std::filesystem::path savedFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(path);
    for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// The permissions a replaced file had; a new file gets the usual ones, not
// mkstemp's owner-only ones.
mode_t permissionsFor(const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    namespace fs = std::filesystem;
    const fs::path target = savedFile(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    TemporaryFile temp{(folder / hidden).string()};
    temp.fd = ::mkstemp(temp.path.data());
    if (temp.fd < 0) {
        temp.kept = true; // nothing was created
        fail(Doing::Save, path, errno);
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(temp.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(Doing::Save, path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    ::fchmod(temp.fd, permissionsFor(target));
    const bool synced = ::fsync(temp.fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(temp.fd) == 0;
    temp.fd = -1;
    if (!synced) fail(Doing::Save, path, syncError);
    if (!closed) fail(Doing::Save, path, errno);
    if (::rename(temp.path.c_str(), target.c_str()) != 0) fail(Doing::Save, path, errno);
    temp.kept = true;
}

bool endsWithNoCase(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), name.rbegin(), [](char e, char n) {
               return std::tolower(static_cast<unsigned char>(n)) == e;
           });
}

} // namespace orvello
