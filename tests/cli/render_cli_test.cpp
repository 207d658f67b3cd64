// orvello-render run as a user runs it: a separate process, no display.
#include "app/main_window.h"
#include "app/render_command.h"
#include "paramfile/o70_codec.h"
#include "platform/file_io.h"
#include "platform/numbers.h"
#include "renderer_fixture.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace orvello::testing {
namespace {

TEST(RenderCommand, WithoutADesignWritesTheStartDesign) {
    TempDir dir;
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("seal.png")) + " 2>/dev/null"), 0);
    // A palette PNG that strict checkers accept.
    EXPECT_EQ(std::system(("pngcheck -q " + quoted(dir.file("seal.png"))).c_str()), 0);
    const QImage seal(QString::fromStdString(dir.file("seal.png")));
    ASSERT_EQ(seal.size(), QSize(768, 768));
    EXPECT_EQ(seal.depth(), 1); // ink on paper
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
                                "-o die.png --margin -2", "--vector -o die.png"})
        EXPECT_EQ(runRenderer(std::string(refused) + " 2>/dev/null"), 2) << refused;
    EXPECT_EQ(runRenderer("-o " + quoted(dir.file("x.png")) + " --dpi 20 2>/dev/null"), 1);
}

// A die of today's layout is painted a byte a dot: a 100 mm seal at 2400
// dpi (89 million dots, 357 MB in 32-bit colour) is written whole.
TEST(RenderCommand, WritesALargeDieWhole) {
    const TempDir dir;
    const std::string design = savedDesign(dir, "large.o70", "ОБЩЕСТВО", [](MainWindow& f) {
        f.shapePage.sealSizeMmSpin.setValue(100);
        f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    });
    ASSERT_EQ(runRenderer(quoted(design) + " -o " + quoted(dir.file("die.png")) + " --dpi 2400"),
              0);
    QImageReader die(QString::fromStdString(dir.file("die.png")));
    EXPECT_EQ(die.size(), QSize(9449, 9449));
    EXPECT_EQ(die.imageFormat(), QImage::Format_Mono);
}

// For the laser: shoulders make a grey die (PNG or PDF of dots) whose shapes
// stand on ramps; a counter-die is written beside a PNG die; neither goes
// in a drawing of paths.
TEST(RenderCommand, WritesShouldersAndCounterDiesBesideTheDie) {
    const TempDir dir;
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("die.png")) +
                          " --dpi 300 --shoulder 0.4 --counter --clearance 0.2"),
              0);
    QImage die(QString::fromStdString(dir.file("die.png")));
    ASSERT_EQ(die.format(), QImage::Format_Grayscale8);
    int ramp = 0;
    for (int y = 0; y < die.height(); ++y)
        for (int x = 0; x < die.width(); ++x)
            ramp += qGray(die.pixel(x, y)) % 255 != 0;
    EXPECT_GT(ramp, 1000); // greys between ink and paper
    QImage counter(QString::fromStdString(dir.file("die-counter.png")));
    ASSERT_FALSE(counter.isNull());
    EXPECT_EQ(counter.size(), die.size());
    EXPECT_EQ(counter.pixelColor(0, 0), QColor(Qt::black)); // paper there is raised
    // A PDF of dots takes the greys as they are.
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("die.pdf")) + " --dpi 300 --shoulder 0.4"), 0);
    const auto pdf = readFile(dir.file("die.pdf"));
    EXPECT_NE(std::string(pdf.begin(), pdf.end()).find("/BitsPerComponent 8"), std::string::npos);
    for (const char* refused :
         {"-o die.svg --shoulder 0.3", "-o die.pdf --vector --shoulder 0.3", "-o die.svg --counter",
          "-o - --counter --format png", "-o die.png --shoulder many"})
        EXPECT_EQ(runRenderer(std::string(refused) + " 2>/dev/null"), 2) << refused;
}

// A production sheet of several designs' dies: a PNG of the sheet's size at
// the resolution, further PDF pages when full, and a PNG refused then.
TEST(RenderCommand, WritesAProductionSheetOfTheDesigns) {
    const TempDir dir;
    const std::string designs =
        quoted(savedDesign(dir, "a.o70")) + " " + quoted(savedDesign(dir, "b.o70", "ПЕЧАТЬ"));
    const std::string errors = " 2>" + quoted(dir.file("errors.txt"));
    ASSERT_EQ(runRenderer("--sheet A4 --copies 2 --cut --dpi 100 " + designs + " -o " +
                          quoted(dir.file("sheet.png")) + errors),
              0)
        << errorsOf(dir);
    const QImage sheet(QString::fromStdString(dir.file("sheet.png")));
    EXPECT_EQ(sheet.width(), pixelsAt(210, 100));
    EXPECT_EQ(sheet.height(), pixelsAt(297, 100));
    EXPECT_EQ(runRenderer("--sheet=100x60 --copies=3 " + designs + " -o " +
                          quoted(dir.file("full.png")) + errors),
              1);
    EXPECT_NE(errorsOf(dir).find("The sheet holds 2 of the 6 dies"), std::string::npos)
        << errorsOf(dir);
    EXPECT_FALSE(std::filesystem::exists(dir.file("full.png")));
    ASSERT_EQ(runRenderer("--sheet 100x60 --copies 3 --dpi 300 " + designs + " -o " +
                          quoted(dir.file("full.pdf")) + errors),
              0);
    EXPECT_NE(errorsOf(dir).find("full.pdf: The sheet holds 2 of the 6 dies; the others are on "
                                 "further pages (2 more)."),
              std::string::npos)
        << errorsOf(dir);
    const auto pdf = readFile(dir.file("full.pdf"));
    EXPECT_NE(std::string(pdf.begin(), pdf.end()).find("/Count 3"), std::string::npos);
    for (const std::string& refused :
         {std::string("--copies 2 -o x.png"), std::string("--cut -o x.png"),
          "--sheet A5 " + designs + " -o x.pdf", "--sheet A4 " + designs + " -o x.bmp",
          "--sheet A4 " + designs, "--sheet A4 --shoulder 0.5 " + designs + " -o x.pdf",
          "--sheet A4 --copies 0 " + designs + " -o x.pdf",
          "--sheet A4 --counter " + designs + " -o x.png"})
        EXPECT_EQ(runRenderer(refused + " 2>/dev/null"), 2) << refused;
}

// A seal's or die's drawing: SVG, or PDF pages of paths; a PDF of dots only
// for a die unless --vector asks for its drawing.
TEST(RenderCommand, WritesTheDrawingAsSvgAndPdf) {
    const TempDir dir;
    const auto starts = [&](const char* name) {
        const auto bytes = readFile(dir.file(name));
        return std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 5));
    };
    const auto holdsPicture = [&](const char* name) {
        const auto bytes = readFile(dir.file(name));
        return std::string(bytes.begin(), bytes.end()).find("/Image") != std::string::npos;
    };
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("seal.svg"))), 0);
    EXPECT_EQ(starts("seal.svg"), "<?xml");
    ASSERT_EQ(runRenderer("-o " + quoted(dir.file("seal.pdf"))), 0);
    EXPECT_EQ(starts("seal.pdf"), "%PDF-");
    EXPECT_FALSE(holdsPicture("seal.pdf"));
    ASSERT_EQ(runRenderer("--dpi 300 -o " + quoted(dir.file("dots.pdf"))), 0);
    EXPECT_TRUE(holdsPicture("dots.pdf"));
    ASSERT_EQ(runRenderer("--dpi 300 --vector --negative -o " + quoted(dir.file("paths.pdf"))), 0);
    EXPECT_FALSE(holdsPicture("paths.pdf"));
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
        const auto kind = entry.path().extension();
        if (kind != ".o70" && kind != ".orvello") continue;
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
    EXPECT_GE(seen, 30);
}

TEST(RenderCommand, WritesOnlyRegularFilesAndReadsOnlyRegularDesigns) {
    TempDir dir;
    const std::string good = savedDesign(dir, "good.o70");
    const std::string pipe = dir.file("pipe.bmp");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> outputs{pipe, dir.file("folder.bmp")};
    std::filesystem::create_directory(outputs[1]);
    // A device node of the test's own, where it may make one.
    if (::mknod(dir.file("null.bmp").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        outputs.push_back(dir.file("null.bmp"));
    for (const std::string& output : outputs) {
        EXPECT_EQ(runRenderer(quoted(good) + " -o " + quoted(output) + " 2>" +
                              quoted(dir.file("errors.txt"))),
                  1)
            << output;
        const std::string text = errorsOf(dir);
        EXPECT_NE(text.find("not a regular file"), std::string::npos) << text;
        EXPECT_FALSE(std::filesystem::is_regular_file(output)) << output << " was replaced";
    }
    // A pipe given as a design is refused unopened, and the batch goes on.
    const std::string pipeDesign = dir.file("pipe.o70");
    ASSERT_EQ(::mkfifo(pipeDesign.c_str(), 0600), 0);
    EXPECT_EQ(runRenderer(quoted(pipeDesign) + " " + quoted(good) + " 2>" +
                          quoted(dir.file("errors.txt"))),
              1);
    EXPECT_NE(errorsOf(dir).find("pipe.o70"), std::string::npos) << errorsOf(dir);
    EXPECT_TRUE(std::filesystem::exists(dir.file("good.bmp")));
}

TEST(RenderCommand, WritesToStandardOutputWhenAskedWithADash) {
    TempDir dir;
    ASSERT_EQ(runRenderer("-o - >" + quoted(dir.file("seal.out"))), 0);
    const auto png = readFile(dir.file("seal.out"));
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    ASSERT_EQ(runRenderer("-o - --format bmp >" + quoted(dir.file("seal.out"))), 0);
    EXPECT_EQ(readFile(dir.file("seal.out")).size(), 590902u);
    EXPECT_EQ(runRenderer("-o - --format bmp --dpi 300 2>/dev/null >/dev/null"),
              2); // a die is PNG or PDF
    EXPECT_FALSE(std::filesystem::exists("-"));
}

// The command line's conventions: the type from the ending or --format,
// --opt=value, -- before a design named like an option, --version, and a
// usage error in one line with where to read more.
TEST(RenderCommand, FollowsTheCommandLineConventions) {
    TempDir dir;
    const std::string design = savedDesign(dir, "-dash.o70");
    const std::string errors = " 2>" + quoted(dir.file("errors.txt"));
    const struct {
        std::string args;
        int status;
        const char* wrote; // the file written, if any
    } cases[] = {
        {"-o " + quoted(dir.file("seal.jpg")), 2, nullptr},
        {"-o " + quoted(dir.file("seal.jpg")) + " --format png", 2, nullptr},
        {"-o " + quoted(dir.file("seal.pdf")), 0, "seal.pdf"},
        {"-o " + quoted(dir.file("seal.svg")) + " --mirror", 0, "seal.svg"},
        {"--format=svg -o " + quoted(dir.file("bare")), 0, "bare"},
        {"-o " + quoted(dir.file("typed")) + " --format=png", 0, "typed"},
        {"-o=" + quoted(dir.file("x.png")), 2, nullptr},
        {"--dpi=300 --margin=1.5 -o " + quoted(dir.file("die.png")), 0, "die.png"},
        {"--mirror=yes -o " + quoted(dir.file("m.png")), 2, nullptr},
        {"-o " + quoted(dir.file("dash.bmp")) + " -- " + quoted(design), 0, "dash.bmp"},
        {"--version", 0, nullptr},
        {"--bogus", 2, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runRenderer(c.args + errors + " >" + quoted(dir.file("out.txt"))), c.status)
            << c.args;
        if (c.wrote != nullptr) {
            EXPECT_TRUE(std::filesystem::exists(dir.file(c.wrote))) << c.args;
        }
        const std::string text = errorsOf(dir);
        if (c.status == 2) {
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
            EXPECT_NE(text.find("Try 'orvello-render --help'."), std::string::npos) << text;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("seal.jpg")));
    runRenderer("--version >" + quoted(dir.file("out.txt")));
    const auto said = readFile(dir.file("out.txt"));
    EXPECT_EQ(std::string(said.begin(), said.end()), "orvello-render 0.7\n");
    EXPECT_TRUE(QImage(QString::fromStdString(dir.file("typed"))).format() !=
                QImage::Format_Invalid);
}

TEST(RenderCommand, AReadOnlyOutputIsReplacedOnlyWithForce) {
    TempDir dir;
    const std::string seal = dir.file("kept.bmp");
    writeFileAtomically(seal, std::vector<std::uint8_t>{1, 2, 3});
    std::filesystem::permissions(seal, std::filesystem::perms::owner_read);
    EXPECT_EQ(runRenderer("-o " + quoted(seal) + " 2>" + quoted(dir.file("errors.txt"))), 1);
    EXPECT_EQ(readFile(seal).size(), 3u);
    EXPECT_NE(errorsOf(dir).find("--force"), std::string::npos) << errorsOf(dir);
    EXPECT_EQ(runRenderer("-o " + quoted(seal) + " --force"), 0);
    EXPECT_EQ(readFile(seal).size(), 590902u);
}

TEST(RenderCommand, ADiesMarginCountsInItsSizeAndMarginsAreDecimal) {
    TempDir dir;
    EXPECT_EQ(runRenderer("-o " + quoted(dir.file("die.png")) + " --dpi 4042 --margin 50 2>" +
                          quoted(dir.file("errors.txt"))),
              1);
    EXPECT_NE(errorsOf(dir).find("too large"), std::string::npos) << errorsOf(dir);
    EXPECT_FALSE(std::filesystem::exists(dir.file("die.png")));
    for (const char* margin : {"0x10", "1e-320", "-0", "2,5", ".5", "5.", "inf", "nan"})
        EXPECT_EQ(runRenderer("-o " + quoted(dir.file("die.png")) + " --margin " + margin +
                              " 2>/dev/null"),
                  2)
            << margin;
    EXPECT_EQ(runRenderer("-o " + quoted(dir.file("die.png")) + " --dpi 300 --margin 2.5"), 0);
    EXPECT_EQ(QImage(QString::fromStdString(dir.file("die.png"))).width(), 472 + 2 * 30);
}

// A design's text can hold any byte: what it puts in a refusal is shown
// escaped, so it neither steers the terminal nor breaks the line, and the
// line names the field in English.
TEST(RenderCommand, ControlCharactersInARefusalAreShownEscaped) {
    TempDir dir;
    const std::string design = savedDesign(dir, "escape.o70");
    DesignFile file = readDesign(readFile(design));
    file.emblemFile = "\x1b]2;owned\x07\x1b[2J\tpic\x7f.bmp";
    writeFileAtomically(design, writeDesign(file));
    EXPECT_EQ(runRenderer(quoted(design) + " 2>" + quoted(dir.file("errors.txt"))), 1);
    const std::string text = errorsOf(dir);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    for (const char c : text.substr(0, text.size() - 1))
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << text;
    EXPECT_NE(text.find("\\x1b]2;owned\\x07\\x1b[2J\\x09pic\\x7f.bmp"), std::string::npos) << text;
    EXPECT_NE(text.find("emblem: "), std::string::npos) << text;
    EXPECT_EQ(text.find("эмблема"), std::string::npos) << text;
}

// A text engine that runs out of memory on one letter, as a real one would
// on a design far too large for the machine.
class ExhaustedTextEngine : public BoxTextEngine {
public:
    TextExtent measure(std::string_view text) override {
        if (text.find('Q') != std::string_view::npos) throw std::bad_alloc();
        return BoxTextEngine::measure(text);
    }
};

TEST(RenderCommand, ADesignThatExhaustsMemoryIsReportedAndTheBatchGoesOn) {
    TempDir dir;
    const std::string exhausting = savedDesign(dir, "exhausting.o70", "QQQ");
    const std::string good = savedDesign(dir, "good.o70");
    MemoryImages images;
    for (const char* picture : {"rusgerb.bmp", "r1.bmp", "banner-ru.bmp", "banner-en.bmp"})
        images.files[picture] = Bitmap(8, 8, kBlack);
    ListedFonts fonts;
    ExhaustedTextEngine text;
    Desktop desktop(images, fonts, text);
    RecordingPng png;
    desktop.withPngEncoder(png);
    RenderJob job;
    job.designs = {exhausting, good};
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(runRenderJob(job, desktop, out, errors), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("good.bmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("exhausting.bmp")));
    const std::string lines = errors.str();
    EXPECT_NE(lines.find("exhausting.o70: not enough memory"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("good.o70"), std::string::npos) << lines;
}

// A ring too long even at the smallest letters allowed is written as the
// window shows it, and the renderer says which ring lacks room and how much;
// a ring that fits says nothing.
TEST(RenderCommand, ARingThatLacksRoomIsReportedAndItsSealWritten) {
    TempDir dir;
    const auto today = [](MainWindow& f) {
        f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    };
    const std::string lacking = savedDesign(dir, "lacking.o70", std::string(400, 'W'), today);
    const std::string fitting = savedDesign(dir, "fitting.o70", "ОРВЕЛЛО", today);
    const struct {
        std::string design;
        const char* output;
        bool reported;
    } cases[] = {
        {lacking, "seal.bmp", true},
        {lacking, "die.png --dpi 300", true},
        {fitting, "fits.png", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runRenderer(quoted(c.design) + " -o " + dir.file(c.output) + " 2>" +
                              quoted(dir.file("errors.txt"))),
                  0)
            << c.output;
        const std::string report = errorsOf(dir);
        EXPECT_EQ(report.find(c.design + ": ring 1 does not fit by ") != std::string::npos,
                  c.reported)
            << c.output << ": " << report;
        EXPECT_EQ(report.find("centre line"), std::string::npos) << report;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("seal.bmp")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("die.png")));
}

// A batch reuses one form: each design must still come out as it does
// alone, whatever came before it, a refused design included.
TEST(RenderCommand, ABatchWritesEachSealAsARenderOfItAloneWould) {
    TempDir dir;
    const std::string refused = dir.file("refused.o70");
    std::filesystem::copy_file(std::string(ORVELLO_HOSTILE_DESIGNS) + "/ub_sealmm_0.o70", refused);
    const std::vector<std::string> designs = {
        savedDesign(dir, "red.o70"),
        savedDesign(dir, "today.o70", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ",
                    [](MainWindow& f) {
                        f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
                        f.ringLinesPage.ringLowerText2Edit.setText("* МОСКВА *");
                        f.centrePage.centreText1Edit.setText("ОГРН 1027700132195");
                    }),
        refused,
        savedDesign(dir, "rectangle.o70", "ПОЛУЧЕНО",
                    [](MainWindow& f) { f.shapePage.rectangleToolButton.click(); }),
        savedDesign(dir, "large.o70", "ОРВЕЛЛО",
                    [](MainWindow& f) {
                        f.shapePage.sealSizeMmSpin.setValue(60);
                        f.createPage.inkRedSlider.setPosition(0);
                    }),
    };
    FakeDesktop fake;
    auto render = [&desktop = fake.desktop](std::vector<std::string> batch) {
        RenderJob job;
        job.designs = std::move(batch);
        std::ostringstream out, errors;
        runRenderJob(job, desktop, out, errors);
    };
    std::map<std::string, std::vector<std::uint8_t>> alone;
    for (const std::string& design : designs) {
        render({design});
        if (design != refused) alone[design] = readFile(besideAsBmp(design));
    }
    std::vector<std::string> batch = designs;
    batch.insert(batch.end(), designs.rbegin(), designs.rend());
    for (std::size_t n = 0; n < batch.size(); n += designs.size()) {
        // Each order leaves every seal written last after other neighbours.
        render({batch.begin() + static_cast<long>(n),
                batch.begin() + static_cast<long>(n + designs.size())});
        for (const auto& [design, seal] : alone)
            EXPECT_EQ(readFile(besideAsBmp(design)), seal) << design << " in order " << n;
    }
}

// A file whose ink word and ink sliders differ (as the classic program left
// some) took the sliders' ink in a fresh form and the word's when the same
// form had loaded it before.
TEST(RenderCommand, ADesignLoadedAgainKeepsItsInk) {
    TempDir dir;
    std::vector<std::string> twice;
    for (const char* name : {"first.o70", "second.o70"}) {
        twice.push_back(dir.file(name));
        std::filesystem::copy_file(std::string(ORVELLO_TEST_DESIGNS) + "/rectangle.o70",
                                   twice.back());
    }
    ASSERT_EQ(
        runRenderer("--format png " + testing::quoted(twice[0]) + " " + testing::quoted(twice[1])),
        0);
    EXPECT_EQ(readFile(dir.file("second.png")), readFile(dir.file("first.png")));
}

} // namespace
} // namespace orvello::testing
