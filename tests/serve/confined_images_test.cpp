/*
 * A picture reader wrapped round another one is checked for what it refuses to pass on. Files may
 * be read by path only from the data folder, and SVG bytes may refer only to their own parts or to
 * data they carry. The inner reader works from memory, so a test decides which pictures it knows.
 */
#include "platform/user_error.h"
#include "serve/confined_images.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace orvello {
namespace {

TEST(ConfinedImages, ReadsOnlyThePicturesTheProgramShips) {
    testing::TempDir dir;
    const auto data = dir.path() / "share";
    std::filesystem::create_directories(data);
    testing::MemoryImages inner;
    const std::string shipped = (data / "r1.bmp").string();
    const std::string outside = dir.file("secret.bmp");
    // Both files exist on disk and the inner reader knows both, so a refusal of the second can
    // only come from where it lies.
    for (const std::string& path : {shipped, outside}) {
        std::ofstream(path) << "BM";
        inner.files[path] = Bitmap(2, 2, kBlack);
    }
    ConfinedImages images(inner, data.string());
    EXPECT_EQ(images.read(shipped).width(), 2);
    // The middle path begins with the data folder's name yet leads out of it, so comparing the
    // text of the paths would not be enough.
    for (const std::string& path :
         {outside, (data / ".." / "secret.bmp").string(), std::string("/etc/passwd")}) {
        EXPECT_THROW((void)images.read(path), FileError) << path;
        EXPECT_THROW((void)images.fileBytes(path), FileError) << path;
    }
}

TEST(ConfinedImages, RefusesAnSvgThatPointsOutsideItselfWhateverItsName) {
    const struct {
        const char* svg;
        bool outside;
    } cases[] = {
        {R"svg(<svg><image href="file:///etc/passwd"/></svg>)svg", true},
        {R"svg(<svg><image xlink:href = 'secret.png'/></svg>)svg", true},
        {R"svg(<svg><rect style="fill:url(http://example.com/x)"/></svg>)svg", true},
        {R"svg(<svg><use xlink:href="#star"/><rect fill="url(#g)"/></svg>)svg", false},
        {R"svg(<svg><image href="data:image/png;base64,iVBO"/></svg>)svg", false},
        {R"svg(<svg><a class="href">x</a></svg>)svg", false},
    };
    // Fragments and data URLs stay inside; the word href as a mere attribute value is no
    // reference.
    for (const auto& c : cases)
        EXPECT_EQ(svgRefersOutside(c.svg), c.outside) << c.svg;

    testing::MemoryImages inner;
    ConfinedImages images(inner, "/nonexistent");
    const std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg"><image href="/x.png"/></svg>)svg";
    const std::vector<std::uint8_t> bytes(svg.begin(), svg.end());
    // The same SVG bytes are refused under a PNG name too, so the content decides.
    for (const char* name : {"logo.svg", "logo.png"})
        EXPECT_THROW((void)images.decode(bytes, name), FileError) << name;
}

} // namespace
} // namespace orvello
