#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// A window's hold on one recovery copy in the recovery folder: the copy
// (NAME.orvello, NAME.o70 from earlier versions), the name of the design it belongs to (NAME.name)
// and a lock (NAME.lock) held for as long as the claim lives, so no other window, in this process
// or another, offers or removes the copy meanwhile. A process that dies lets go of its locks, and
// its copies are found by the next start.
class RecoveryClaim {
public:
    RecoveryClaim(std::filesystem::path copy, int lockFd);
    RecoveryClaim(RecoveryClaim&& other) noexcept;
    RecoveryClaim& operator=(RecoveryClaim&& other) noexcept;
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;
    // Lets go of the copy and leaves it for the next start.
    ~RecoveryClaim();

    [[nodiscard]] const std::filesystem::path& copy() const { return copy_; }
    // The design's own file, empty for one never saved.
    [[nodiscard]] std::string designName() const;
    // Throws FileError when the copy cannot be written.
    void write(std::span<const std::uint8_t> design, const std::string& designName);
    // Removes the copy; the claim stays.
    void remove();

private:
    void release();

    std::filesystem::path copy_;
    int lockFd_ = -1;
};

// A copy that no living window holds, claimed for the caller.
struct OrphanCopy {
    RecoveryClaim claim;
    std::filesystem::file_time_type written;
};

// The folder of every window's recovery copy.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A new copy's place for one window, named by process and window.
    [[nodiscard]] RecoveryClaim claimNew() const;
    // The copies of windows that ended without saving, newest first, each
    // claimed: copies living windows hold are left out.
    [[nodiscard]] std::vector<OrphanCopy> orphans() const;

private:
    std::filesystem::path folder_;
};

} // namespace orvello
