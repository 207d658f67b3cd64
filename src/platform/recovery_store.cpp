#include "platform/recovery_store.h"

#include "platform/file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace orvello {

namespace {

namespace fs = std::filesystem;

fs::path besideCopy(const fs::path& copy, const char* ending) {
    fs::path other = copy;
    other.replace_extension(ending);
    return other;
}

// The lock of a copy, taken without waiting; -1 when another holds it.
int lockCopy(const fs::path& copy) {
    const fs::path lock = besideCopy(copy, ".lock");
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

RecoveryClaim::RecoveryClaim(fs::path copy, int lockFd) : copy_(std::move(copy)), lockFd_(lockFd) {}

RecoveryClaim::RecoveryClaim(RecoveryClaim&& other) noexcept
    : copy_(std::move(other.copy_)), lockFd_(std::exchange(other.lockFd_, -1)) {}

RecoveryClaim& RecoveryClaim::operator=(RecoveryClaim&& other) noexcept {
    if (this != &other) {
        release();
        copy_ = std::move(other.copy_);
        lockFd_ = std::exchange(other.lockFd_, -1);
    }
    return *this;
}

RecoveryClaim::~RecoveryClaim() {
    release();
}

void RecoveryClaim::release() {
    if (lockFd_ < 0) return;
    // The lock file goes first, while still held, so no one locks a file
    // about to vanish.
    std::error_code ignored;
    fs::remove(besideCopy(copy_, ".lock"), ignored);
    ::close(std::exchange(lockFd_, -1));
}

std::string RecoveryClaim::designName() const {
    try {
        const auto bytes = readFile(besideCopy(copy_, ".name").string(), 4096);
        return {bytes.begin(), bytes.end()};
    } catch (const FileError&) {
        return {};
    }
}

void RecoveryClaim::write(std::span<const std::uint8_t> design, const std::string& designName) {
    // The folder was made when the copy was claimed. The name first: a copy is never seen beside
    // another design's name.
    const std::vector<std::uint8_t> name(designName.begin(), designName.end());
    writeFileAtomically(besideCopy(copy_, ".name").string(), name);
    writeFileAtomically(copy_.string(), design);
}

void RecoveryClaim::remove() {
    std::error_code ignored;
    fs::remove(copy_, ignored);
    fs::remove(besideCopy(copy_, ".name"), ignored);
}

RecoveryClaim RecoveryFolder::claimNew() const {
    static std::atomic<int> windows{0};
    const fs::path copy = folder_ / ("recovery-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(++windows) + ".orvello");
    std::error_code error;
    fs::create_directories(folder_, error);
    // A folder where no lock can be made still keeps copies, unguarded.
    return {copy, lockCopy(copy)};
}

std::vector<OrphanCopy> RecoveryFolder::orphans() const {
    std::vector<OrphanCopy> found;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Copies left by earlier versions are .o70 files.
        const bool copy = path.extension() == ".orvello" || path.extension() == ".o70";
        if (!name.starts_with("recovery") || !copy) continue;
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        const int lock = lockCopy(path);
        if (lock < 0) continue; // a living window's
        found.push_back({RecoveryClaim(path, lock), it->last_write_time(statError)});
    }
    std::ranges::sort(
        found, [](const OrphanCopy& a, const OrphanCopy& b) { return a.written > b.written; });
    return found;
}

} // namespace orvello
