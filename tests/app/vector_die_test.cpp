// A die or seal as a drawing: SVG and PDF pages of paths at the true size.
#include "die_fixture.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace orvello::testing {
namespace {

class VectorDie : public DieExport {
protected:
    static std::string svgOf(MainWindow& f, const DieOptions& options) {
        const std::vector<std::uint8_t> bytes = vectorDieFile(f, true, options);
        return {bytes.begin(), bytes.end()};
    }
    static int occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // The ring glyphs that ink the window's seal of the design.
    static int windowGlyphs(MainWindow& f) {
        Bitmap seal(768, 768);
        GlyphPainter glyphs(f.desktop().text());
        int n = 0;
        for (const RingGlyphs& ring :
             renderSeal(f.gatherDesign(), seal, glyphs, f.progress).ringGlyphs)
            n += ring.glyphs;
        return n;
    }
    // The SVG painted by Qt's SVG renderer, `side` pixels square: ink where
    // a pixel is darker than mid grey.
    static Bitmap painted(const std::string& svg, int side) {
        QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        EXPECT_TRUE(renderer.isValid());
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::gray);
        {
            QPainter painter(&image);
            renderer.render(&painter, QRectF(0, 0, side, side));
        }
        Bitmap b(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                b.set(x, y, qGray(image.pixel(x, y)) < 128 ? kBlack : kWhite);
        return b;
    }
    // The share of the pixels inked in either that both ink: stricter than
    // agreement over the page, where the paper agrees anyway.
    static double sharedInk(const Bitmap& a, const Bitmap& b, Colour ink) {
        int both = 0, either = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                both += a.at(x, y) == ink && b.at(x, y) == ink ? 1 : 0;
                either += a.at(x, y) == ink || b.at(x, y) == ink ? 1 : 0;
            }
        return either == 0 ? 1 : static_cast<double>(both) / either;
    }
    // xmllint's verdict on the file's XML.
    static bool wellFormed(const std::string& svg) {
        TempDir dir;
        const std::string path = dir.file("die.svg");
        std::ofstream(path) << svg;
        return std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str()) == 0;
    }
};

// Every ring glyph the window's seal shows is an outline of the drawing, on
// every outline kind and at every resolution the drawing is laid out at.
TEST_F(VectorDie, EveryGlyphOfTheWindowsSealIsAnOutlineOfTheSvg) {
    for (const OutlineKind& o : kOutlineKinds) {
        MainWindow f(desktop);
        letter(f, o);
        const int glyphs = windowGlyphs(f);
        ASSERT_GT(glyphs, 30) << o.outline;
        for (const int dpi : {300, 2400}) {
            const std::string svg = svgOf(f, {.dpi = dpi});
            EXPECT_EQ(occurrences(svg, "class=\"glyph ring"), glyphs) << o.outline << " " << dpi;
            EXPECT_TRUE(wellFormed(svg)) << o.outline;
            EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(svg)).isValid()) << o.outline;
        }
    }
}

// Painted back at the die's resolution, the drawing is the die of dots:
// plain, mirrored, negative, with its margin.
TEST_F(VectorDie, PaintedBackItIsTheDieOfDots) {
    MainWindow& f = form();
    f.centrePage.emblemEnabledCheck.setChecked(true);
    polygon(f, 6);
    for (const DieOptions& options :
         {DieOptions{.dpi = 300, .marginMm = 1}, DieOptions{.dpi = 300, .mirror = true},
          DieOptions{.dpi = 300, .negative = true, .marginMm = 2}}) {
        const Bitmap dots = renderDie(f, options);
        const Bitmap drawn = painted(svgOf(f, options), dots.width());
        const Colour ink = options.negative ? kWhite : kBlack;
        // Edges fall a dot either way; the die drawn unmirrored shares 94 %.
        EXPECT_GE(sharedInk(drawn, dots, ink), 0.97)
            << options.mirror << options.negative << options.marginMm;
    }
}

// The page is the die's true size to a hundredth of a millimetre, not
// rounded to whole points, and holds paths only.
TEST_F(VectorDie, ThePdfPageIsTheTrueSize) {
    TempDir dir;
    const std::string path = dir.file("die.pdf");
    for (const double margin : {0.0, 1.5, 0.37}) {
        const std::vector<std::uint8_t> pdf =
            vectorDieFile(form(), false, {.dpi = 600, .marginMm = margin});
        const std::string text(pdf.begin(), pdf.end());
        std::smatch box;
        ASSERT_TRUE(
            std::regex_search(text, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
        EXPECT_NEAR(std::stod(box[1]) * 25.4 / 72, 40 + 2 * margin, 0.01);
        EXPECT_EQ(box[1], box[2]);
        EXPECT_EQ(text.find("/Image"), std::string::npos);
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_EQ(std::system(("qpdf --check '" + path + "' >/dev/null").c_str()), 0);
    }
}

TEST_F(VectorDie, TheFinishingStepsAreNotSilentlyLeftOut) {
    MainWindow& f = form();
    f.createPage.createSeal();
    f.createPage.smudgeSeal();
    EXPECT_THROW((void)vectorDieFile(f, true, {.finishing = true}), UserError);
    EXPECT_NO_THROW((void)vectorDieFile(f, true, {}));
}

} // namespace
} // namespace orvello::testing
