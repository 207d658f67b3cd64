/*
 * Checks where PictureFiles looks for a picture and what it refuses to load. The fixture builds a
 * small folder tree and makes one of its folders the working directory, because bare names are
 * resolved against that. The images come from an in-memory reader, so the files on disk only need
 * to exist.
 */
#include "platform/picture_files.h"
#include "platform/user_error.h"
#include "support/fakes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orvello {
namespace {

namespace fs = std::filesystem;

// A working directory, a design folder and a data folder, each maybe holding
// a picture of the same bare name.
class PictureFilesTest : public ::testing::Test {
protected:
    PictureFilesTest() {
        // Named after the running test, so that different tests do not share folders.
        root = fs::temp_directory_path() /
               (std::string("orvello-pictures-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* folder : {"work", "design", "data"})
            fs::create_directories(root / folder);
        // The working directory belongs to the whole process, so the old one is saved before the
        // change and restored in the destructor.
        previous = fs::current_path();
        fs::current_path(root / "work");
    }
    ~PictureFilesTest() override {
        // Leaves the tree before it is deleted.
        fs::current_path(previous);
        fs::remove_all(root);
    }
    // The stream is a temporary, so the file is written and closed when the statement ends.
    void put(const char* folder, const char* name) { std::ofstream(root / folder / name) << "x"; }

    fs::path root;
    fs::path previous;
    testing::MemoryImages reader;
};

TEST_F(PictureFilesTest, ABareNameIsLookedForHereThenBesideTheDesignThenInTheData) {
    PictureFiles pictures(reader, (root / "data").string());
    // The files are added from the last place searched to the first, so each new one must win over
    // those already there.
    put("data", "a.bmp");
    EXPECT_EQ(pictures.locate("a.bmp"), (root / "data" / "a.bmp").string());
    pictures.setDesignFolder((root / "design").string());
    put("design", "a.bmp");
    EXPECT_EQ(pictures.locate("a.bmp"), (root / "design" / "a.bmp").string());
    put("work", "a.bmp");
    EXPECT_EQ(pictures.locate("a.bmp"), "a.bmp");
}

TEST_F(PictureFilesTest, NamesWithAFolderAndMissingFilesAreUsedAsTheyStand) {
    PictureFiles pictures(reader, (root / "data").string());
    put("data", "a.bmp");
    // The data folder does hold a.bmp, but a name with a folder in it is not searched for.
    EXPECT_EQ(pictures.locate("sub/a.bmp"), "sub/a.bmp");
    EXPECT_EQ(pictures.locate("missing.bmp"), "missing.bmp");
    try {
        (void)pictures.load("missing.bmp");
        FAIL() << "a missing picture must not load";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.bmp"), std::string::npos);
    }
}

// A picture named in a design that is a pipe or a folder is refused before
// any reader opens it, and so never waits on it.
TEST_F(PictureFilesTest, APictureThatIsNotARegularFileIsRefusedUnopened) {
    PictureFiles pictures(reader, (root / "data").string());
    const fs::path pipe = root / "work" / "pipe.bmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(root / "work" / "folder.bmp");
    // The reader could supply both pictures, so the exception can only come from the check made
    // before it is asked.
    reader.files[pipe.string()] = Bitmap(2, 2, kBlack);
    reader.files["folder.bmp"] = Bitmap(2, 2, kBlack);
    for (const std::string& name : {pipe.string(), std::string("folder.bmp")})
        EXPECT_THROW((void)pictures.load(name), FileError) << name;
}

} // namespace
} // namespace orvello
