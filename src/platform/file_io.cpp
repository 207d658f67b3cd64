#include "platform/file_io.h"

#include "platform/user_error.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvello {

namespace {

enum class Doing { Open, Read, Save };

// "Cannot save "x": <why>." in both languages.
[[noreturn]] void failBecause(Doing doing, const std::string& path, const std::string& why,
                              const std::string& whyRussian) {
    static constexpr const char* kEnglish[] = {"open", "read", "save"};
    static constexpr const char* kRussian[] = {"открыть", "прочитать", "сохранить"};
    const auto i = static_cast<std::size_t>(doing);
    throw FileError(std::string("Cannot ") + kEnglish[i] + " \"" + path + "\": " + why + ".",
                    std::string("Не удалось ") + kRussian[i] + " «" + path + "»: " + whyRussian +
                        ".");
}

[[noreturn]] void fail(Doing doing, const std::string& path, int error) {
    const std::string reason = std::strerror(error);
    failBecause(doing, path, reason, reason);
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

namespace {

[[noreturn]] void refuseIrregular(Doing doing, const std::string& path) {
    failBecause(doing, path, "it is not a regular file (a device, a pipe or a folder)",
                "это не обычный файл (устройство, канал или папка)");
}

} // namespace

void checkNotIrregular(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        refuseIrregular(Doing::Open, path);
}

std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK opening a pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(Doing::Open, path, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail(Doing::Read, path, errno);
    if (!S_ISREG(info.st_mode)) refuseIrregular(Doing::Open, path);
    auto tooLarge = [&] {
        throw FileError("Cannot load \"" + path + "\": the file is larger than " +
                            std::to_string(limit) + " bytes.",
                        "Не удалось загрузить «" + path + "»: файл больше " +
                            std::to_string(limit) + " байт.");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > limit) tooLarge();
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(Doing::Read, path, errno);
        }
        // A file that grows while it is read is still held to the limit.
        if (static_cast<std::size_t>(n) > limit - bytes.size()) tooLarge();
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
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

bool isReadOnlyFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // Root may write anything; a file its owner marked read-only is still
    // not to be replaced unasked.
    return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

namespace {

// What the temporary files of a save of `target` begin with; the process
// that writes one follows, so a later save can tell a dead one's leftovers.
std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".orvello-";
}

// Removes the temporary files earlier saves of `target` left when their
// process was killed mid-save.
void removeStaleTemporaries(const std::filesystem::path& folder,
                            const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const pid_t writer = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

} // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         ReadOnlyTarget readOnly) {
    namespace fs = std::filesystem;
    const fs::path target = savedFile(path);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) refuseIrregular(Doing::Save, path);
        if (readOnly == ReadOnlyTarget::Refuse && isReadOnlyFile(target.string()))
            throw ReadOnlyFileError("Cannot save \"" + path + "\": the file is read-only.",
                                    "Не удалось сохранить «" + path + "»: файл только для чтения.");
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    removeStaleTemporaries(folder, target);
    const std::string hidden = temporaryPrefix(target) + std::to_string(::getpid()) + "-XXXXXX";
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
