#include "platform/file_io.h"
#include "platform/user_error.h"
#include "support/temp_dir.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvello::testing {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

const std::vector<std::uint8_t> kOld{1, 2, 3};
const std::vector<std::uint8_t> kNew{4, 5};

TEST(FileWriting, AReplacedFileKeepsItsPermissions) {
    TempDir dir;
    const std::string path = dir.file("private.o70");
    for (const mode_t mode : {0600U, 0640U, 0664U}) {
        writeFileAtomically(path, kOld);
        fs::permissions(path, static_cast<fs::perms>(mode));
        writeFileAtomically(path, kNew);
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(readFile(path), kNew);
    }
}

TEST(FileWriting, ALinkIsWrittenThroughToItsFile) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    const std::string target = dir.file("real/design.o70");
    writeFileAtomically(target, kOld);
    fs::create_symlink("real/design.o70", dir.file("link.o70"));
    fs::create_symlink(dir.file("link.o70"), dir.file("link-to-link.o70"));

    writeFileAtomically(dir.file("link.o70"), kNew);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.o70")));
    EXPECT_EQ(readFile(target), kNew);

    writeFileAtomically(dir.file("link-to-link.o70"), kOld);
    EXPECT_TRUE(fs::is_symlink(dir.file("link-to-link.o70")));
    EXPECT_EQ(readFile(target), kOld);
    for (const auto& entry : fs::directory_iterator(dir.file("real")))
        EXPECT_EQ(entry.path().filename(), "design.o70") << "a temporary file was left";
}

TEST(FileReading, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
    TempDir dir;
    const std::string path = dir.file("big.o70");
    writeFileAtomically(path, std::vector<std::uint8_t>(1001, 7));
    EXPECT_EQ(readFile(path, 1001).size(), 1001u);
    EXPECT_THROW(readFile(path, 1000), FileError);
    // A device that never ends is not read at all.
    EXPECT_THROW(readFile("/dev/zero", 1 << 20), FileError);
}

// What is not a regular file: a pipe, a folder, and (where this process may
// make one) a device node of its own, so a fault replaces nothing real.
struct Irregular {
    std::string what;
    std::string path;
};

std::vector<Irregular> irregularFiles(const TempDir& dir) {
    std::vector<Irregular> files;
    const std::string fifo = dir.file("pipe");
    if (::mkfifo(fifo.c_str(), 0600) == 0) files.push_back({"a pipe", fifo});
    fs::create_directory(dir.file("folder"));
    files.push_back({"a folder", dir.file("folder")});
    const std::string device = dir.file("null");
    if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        files.push_back({"a character device", device});
    return files;
}

// The call, run aside: false when it is still waiting after five seconds,
// and then the pipe it may wait on gets a writer, so that the test ends.
template <class Call> bool returnsPromptly(Call call, const std::string& pipe) {
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    return false;
}

TEST(IrregularFiles, AreNeitherReadNorReplaced) {
    TempDir dir;
    for (const Irregular& f : irregularFiles(dir)) {
        EXPECT_TRUE(
            returnsPromptly([&] { EXPECT_THROW(readFile(f.path), FileError) << f.what; }, f.path))
            << f.what << " kept the reader waiting";
        EXPECT_THROW(checkNotIrregular(f.path), FileError) << f.what;
        EXPECT_THROW(writeFileAtomically(f.path, kNew), FileError) << f.what;
        struct stat after {};
        ASSERT_EQ(::stat(f.path.c_str(), &after), 0) << f.what;
        EXPECT_FALSE(S_ISREG(after.st_mode)) << f.what << " was replaced by a file";
        // A link to one is refused the same way.
        const std::string link = f.path + "-link";
        fs::create_symlink(f.path, link);
        EXPECT_THROW(writeFileAtomically(link, kNew), FileError) << f.what;
    }
    EXPECT_NO_THROW(checkNotIrregular(dir.file("not-there.o70")));
}

TEST(FileWriting, AReadOnlyFileIsReplacedOnlyWhenAsked) {
    TempDir dir;
    const std::string path = dir.file("kept.o70");
    writeFileAtomically(path, kOld);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(isReadOnlyFile(path));
    EXPECT_THROW(writeFileAtomically(path, kNew), ReadOnlyFileError);
    EXPECT_EQ(readFile(path), kOld);
    writeFileAtomically(path, kNew, ReadOnlyTarget::Replace);
    EXPECT_EQ(readFile(path), kNew);
    EXPECT_EQ(modeOf(path), 0440U);
    EXPECT_FALSE(isReadOnlyFile(dir.file("new.o70")));
}

// A save killed between writing its temporary file and renaming it leaves
// the file behind; the next save of the same file removes it, but not one
// a save still running in another process is writing.
TEST(FileWriting, ATemporaryFileOfAKilledSaveIsRemovedByTheNextSave) {
    TempDir dir;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = dir.file(".design.o70.orvello-" + std::to_string(gone) + "-a1b2c3");
    const std::string running =
        dir.file(".design.o70.orvello-" + std::to_string(::getppid()) + "-d4e5f6");
    const std::string others = dir.file(".other.o70.orvello-" + std::to_string(gone) + "-g7h8i9");
    for (const std::string& f : {stale, running, others})
        writeFileAtomically(f, kOld);
    writeFileAtomically(dir.file("design.o70"), kNew);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(others));
}

} // namespace
} // namespace orvello::testing
