// orvello-render run as a user runs it: a separate process, no display.
#include "app/main_window.h"
#include "paramfile/o70_codec.h"
#include "platform/file_io.h"
#include "platform/numbers.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace orvello::testing {
namespace {

int runRenderer(const std::string& args) {
    const std::string command = std::string("env -u DISPLAY -u QT_QPA_PLATFORM LC_ALL=C LANG=C '") +
                                ORVELLO_RENDER + "' " + args;
    return WEXITSTATUS(std::system(command.c_str()));
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// A design saved by the program itself, with its ink recoloured, under the
// renderer's locale (numbers in the fields are written as the locale has them).
std::string savedDesign(const TempDir& dir, const std::string& name) {
    struct CLocale {
        CLocale() { setDecimalSeparator('.'); }
        ~CLocale() { setDecimalSeparator(','); }
    } locale;
    MemoryImages images;
    images.files["rusgerb.bmp"] = Bitmap(20, 20, kBlack);
    images.files["r1.bmp"] = Bitmap(8, 4, kBlack);
    ListedFonts fonts;
    BoxTextEngine text;
    Desktop desktop(images, fonts, text);
    MainWindow form(desktop);
    form.createPage.inkRedSlider.setPosition(200);
    form.ringLinesPage.ringUpperText1Edit.setText("ОРВЕЛЛО");
    const std::string path = dir.file(name);
    form.writeDesignFile(path);
    return path;
}

TEST(RenderCommand, WithoutADesignWritesTheStartDesign) {
    TempDir dir;
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("seal.png")) + " 2>/dev/null"), 0);
    const QImage seal(QString::fromStdString(dir.file("seal.png")));
    ASSERT_EQ(seal.size(), QSize(768, 768));
    // The frame's ink is opaque black round the edge; the paper is transparent.
    EXPECT_EQ(qAlpha(seal.pixel(5, 5)), 0);
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        if (qAlpha(seal.pixel(384, y)) == 255) {
            EXPECT_EQ(seal.pixel(384, y), qRgba(0, 0, 0, 255));
            ++ink;
        }
    EXPECT_GT(ink, 4);
}

TEST(RenderCommand, RendersASavedDesignToItsBmpAndSavesItBack) {
    TempDir dir;
    const std::string design = savedDesign(dir, "a.o70");
    ASSERT_EQ(runRenderer(quoted(design) + " --save " + quoted(dir.file("copy.o70"))), 0);
    const auto bmp = readFile(dir.file("a.bmp"));
    ASSERT_EQ(bmp.size(), 590902u);
    EXPECT_EQ(bmp[56], 200); // palette entry 0 takes the red track bar
    const auto ink = std::count(bmp.begin() + 1078, bmp.end(), 0);
    EXPECT_GT(ink, 10000);                 // the frame
    EXPECT_EQ(bmp[1078 + 5 * 768 + 5], 1); // outside the seal is paper
    // The copy is the design as loaded and rendered: the view gained the
    // centre cross that a load draws.
    DesignFile copy = readDesign(readFile(dir.file("copy.o70")));
    const DesignFile original = readDesign(readFile(design));
    EXPECT_GT(copy.viewPixels.size(), original.viewPixels.size());
    copy.viewPixels = original.viewPixels;
    // Create set the ring depth and counted the lettering.
    EXPECT_GT(copy.variables.ringInset, 27); // frame 19, ring 1's indent and text, outline 4
    EXPECT_EQ(copy.variables.ringCharsPlaced, 7);
    copy.variables.ringInset = original.variables.ringInset;
    copy.variables.ringCharTotal = original.variables.ringCharTotal;
    copy.variables.ringCharsPlaced = original.variables.ringCharsPlaced;
    EXPECT_EQ(copy, original);
}

TEST(RenderCommand, ABadDesignIsReportedAndTheOthersStillRender) {
    TempDir dir;
    const std::string good = savedDesign(dir, "good.o70");
    writeFileAtomically(dir.file("bad.o70"), std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(runRenderer("--format png " + quoted(dir.file("bad.o70")) + " " + quoted(good) +
                          " 2>" + quoted(dir.file("errors.txt"))),
              1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("good.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.png")));
    const auto errors = readFile(dir.file("errors.txt"));
    const std::string text(errors.begin(), errors.end());
    EXPECT_NE(text.find("bad.o70"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST(RenderCommand, BadArgumentsAndUnwritableOutputsFail) {
    EXPECT_EQ(runRenderer("--help >/dev/null"), 0);
    EXPECT_EQ(runRenderer("2>/dev/null"), 2);
    EXPECT_EQ(runRenderer("--format gif a.o70 2>/dev/null"), 2);
    EXPECT_EQ(runRenderer("a.o70 b.o70 -o x.bmp 2>/dev/null"), 2);
    EXPECT_EQ(runRenderer("-o /nonexistent-folder/seal.png 2>/dev/null"), 1);
    EXPECT_EQ(runRenderer("-o '' 2>/dev/null"), 2);
    EXPECT_EQ(runRenderer("a.o70 --save '' 2>/dev/null"), 2);
}

TEST(RenderCommand, WritesDiesAtTheResolutionAsked) {
    const TempDir dir;
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("die.png")) + " --dpi 1200"), 0);
    QImage die(QString::fromStdString(dir.file("die.png")));
    EXPECT_EQ(die.width(), 1890);
    EXPECT_EQ(die.dotsPerMeterX(), 47244);
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("film.png")) +
                          " --dpi 300 --mirror --negative --margin 2 --grey"),
              0);
    QImage film(QString::fromStdString(dir.file("film.png")));
    EXPECT_EQ(film.width(), 472 + 2 * 24); // 40 mm and 2 mm at 300 dpi
    EXPECT_EQ(film.depth(), 8);
    EXPECT_EQ(film.pixelColor(0, 0), QColor(Qt::black)); // the margin of a negative
    const std::string design = savedDesign(dir, "batch.o70");
    ASSERT_EQ(runRenderer("--format pdf --dpi 600 " + quoted(design)), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("batch.pdf")));
    for (const char* refused : {"-o die.bmp --dpi 600", "-o die.png --dpi many",
                                "-o die.png --margin -2", "--format pdf a.o70"})
        EXPECT_EQ(runRenderer(std::string(refused) + " 2>/dev/null"), 2) << refused;
    EXPECT_EQ(runRenderer("-o " + quoted(dir.file("x.png")) + " --dpi 20 2>/dev/null"), 1);
}

std::string errorsOf(const TempDir& dir) {
    const auto bytes = readFile(dir.file("errors.txt"));
    return {bytes.begin(), bytes.end()};
}

TEST(RenderCommand, ADesignIsNeverOverwrittenByItsOwnSeal) {
    TempDir dir;
    const std::string design = savedDesign(dir, "named.bmp");
    const auto before = readFile(design);
    ASSERT_EQ(runRenderer(quoted(design)), 0);
    EXPECT_EQ(readFile(design), before);
    EXPECT_EQ(readFile(dir.file("named.bmp.bmp")).size(), 590902u);
}

TEST(RenderCommand, AnEndlessFileIsRefusedUnread) {
    TempDir dir;
    EXPECT_EQ(runRenderer("/dev/zero -o " + quoted(dir.file("x.bmp")) + " 2>" +
                          quoted(dir.file("errors.txt"))),
              1);
    const std::string text = errorsOf(dir);
    EXPECT_NE(text.find("/dev/zero"), std::string::npos) << text;
}

// Files found by fuzzing the renderer: each renders or is refused in one
// line that names it. Run under the sanitizer build too, where any
// overflow or stray access fails the run.
TEST(RenderCommand, HostileDesignsRenderOrAreRefusedInOneLineNamingThem) {
    TempDir dir;
    const std::filesystem::path corpus(ORVELLO_HOSTILE_DESIGNS);
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".o70") continue;
        ++seen;
        const std::string name = entry.path().filename().string();
        const int status =
            runRenderer(quoted(entry.path().string()) + " -o " + quoted(dir.file("seal.bmp")) +
                        " 2>" + quoted(dir.file("errors.txt")));
        const std::string text = errorsOf(dir);
        if (status == 0) {
            EXPECT_TRUE(text.empty()) << name << ": " << text;
            continue;
        }
        EXPECT_EQ(status, 1) << name << ": " << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << name << ": " << text;
        EXPECT_NE(text.find(name), std::string::npos) << text;
    }
    EXPECT_GE(seen, 21);
}

} // namespace
} // namespace orvello::testing
