#include "platform/file_io.h"
#include "platform/user_error.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // A device that never ends is stopped at the limit.
    EXPECT_THROW(readFile("/dev/zero", 1 << 20), FileError);
}

} // namespace
} // namespace orvello::testing
