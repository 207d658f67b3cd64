// The Qt Gui services: text engine, picture reader and PDF printer.
#include "app/main_window.h"
#include "platform/qt/services/pdf_printer.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_png_encoder.h"
#include "platform/qt/services/qt_settings.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/unicode_text.h"
#include "platform/user_error.h"
#include "support/fakes.h"

#include <QColor>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <cstdio>
#include <gtest/gtest.h>

namespace orvello::qt {
namespace {

int inkCount(const InkMask& mask) {
    int n = 0;
    for (const auto b : mask.ink)
        n += b != 0 ? 1 : 0;
    return n;
}

TEST(QtTextEngine, MeasuresAtNinetySixDotsPerInch) {
    QtTextEngine engine;
    engine.setFont({"Liberation Sans", 30});
    const TextExtent one = engine.measure("W");
    const TextExtent two = engine.measure("WW");
    EXPECT_EQ(two.width, 2 * one.width);
    EXPECT_EQ(one.height, two.height); // the full cell, whatever the text
    EXPECT_GE(one.height, 40);         // 30 points are a 40-pixel em
    EXPECT_LE(one.height, 50);
    EXPECT_EQ(engine.measure("").width, 0);
    engine.setFont({"Liberation Sans", 60});
    EXPECT_GT(engine.measure("W").width, one.width); // the cache follows the font
}

TEST(QtTextEngine, DrawsTurnedTextAsAMaskOfTheTurnedCell) {
    QtTextEngine engine;
    engine.setFont({"Liberation Sans", 30, true});
    const TextExtent cell = engine.measure("HI");
    TurnedText flat;
    engine.drawTurned("HI", 0, flat);
    EXPECT_GE(flat.mask.width, cell.width);
    EXPECT_GE(flat.mask.height, cell.height);
    const int ink = inkCount(flat.mask);
    EXPECT_GT(ink, 100);
    // A quarter turn counter-clockwise: the cell stands up and lies above
    // its corner, which stays on the mask's bottom-left edge.
    TurnedText upright;
    engine.drawTurned("HI", 900, upright);
    EXPECT_GE(upright.mask.height, cell.width);
    EXPECT_GE(upright.mask.width, cell.height);
    EXPECT_GE(upright.corner.y, cell.width - 1);
    EXPECT_NEAR(inkCount(upright.mask), ink, ink / 10);
}

TEST(QtTextEngine, APartAskedForHasExactlyTheInkOfTheWholeThere) {
    QtTextEngine engine;
    engine.setFont({"Liberation Serif", 120});
    for (const int tenths : {0, 371, 1800, 2999}) {
        TurnedText whole;
        engine.drawTurned("Жq", tenths, whole);
        TurnedText part;
        // The middle half of the whole, relative to the cell's corner.
        const int left = whole.mask.width / 4 - whole.corner.x;
        const int top = whole.mask.height / 4 - whole.corner.y;
        part.wanted = {left, top, left + whole.mask.width / 2, top + whole.mask.height / 2};
        engine.drawTurned("Жq", tenths, part);
        ASSERT_GT(part.mask.width, 0);
        ASSERT_LE(part.mask.width, whole.mask.width / 2 + 1);
        int inked = 0;
        for (int y = 0; y < part.mask.height; ++y)
            for (int x = 0; x < part.mask.width; ++x) {
                // The same point of the cell in both masks.
                const int wx = x - part.corner.x + whole.corner.x;
                const int wy = y - part.corner.y + whole.corner.y;
                const auto at = [](const InkMask& m, int mx, int my) {
                    return m.ink[static_cast<std::size_t>(my) * m.width + mx];
                };
                ASSERT_EQ(at(part.mask, x, y), at(whole.mask, wx, wy)) << tenths;
                inked += at(part.mask, x, y);
            }
        EXPECT_GT(inked, 0) << tenths;
        TurnedText none;
        none.wanted = {100000, 100000, 100010, 100010};
        engine.drawTurned("Жq", tenths, none);
        EXPECT_EQ(none.mask.width * none.mask.height, 0);
    }
}

// Letters of any alphabet in today's UTF-8 texts: each has a glyph, in the
// face asked or in a fallback the system finds (never the missing-glyph
// box, glyph 0), and the engine reads UTF-8 as letters, not as bytes.
TEST(QtTextEngine, LettersOfAnyAlphabetHaveTheirGlyphs) {
    QtTextEngine engine;
    engine.setFont({.face = "Arial", .points = 30, .unicode = true});
    QFont font;
    font.setFamilies({QStringLiteral("Arial")});
    font.setPixelSize(40);
    for (const char* text :
         {"ҚАЗАҚСТАН РЕСПУБЛИКАСЫ", "ӘҒҚҢӨҰҮҺІ әғқңөұүһі", "AZƏRBAYCAN RESPUBLİKASI ŞÇĞÖÜ",
          "ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ", "№ 12 © ® ★ •"}) {
        QTextLayout layout(QString::fromUtf8(text), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << text << " in " << run.rawFont().familyName().toStdString();
        for (const std::string& letter : utf8Letters(text)) {
            if (letter == " ") continue;
            TurnedText drawn;
            engine.drawTurned(letter, 0, drawn);
            EXPECT_GT(inkCount(drawn.mask), 20) << letter;
        }
    }
    // Two bytes of UTF-8 read as Windows-1251 would be two letters wide.
    EXPECT_LT(engine.measure("Қ").width, engine.measure("КК").width * 3 / 4);
}

TEST(QtTextEngine, StarBytesOfSymbolFacesDrawTheirSymbol) {
    QtTextEngine engine;
    engine.setFont({"Wingdings", 30});
    TurnedText star;
    engine.drawTurned("\xAB", 0, star); // a black star
    EXPECT_GT(inkCount(star.mask), 100);
    EXPECT_GT(engine.measure("\xAB").width, 10);
}

// A white BMP with one pixel of `colour`.
QString savedPicture(const QTemporaryDir& dir, QSize size, QPoint at, QRgb colour) {
    const QString path = dir.filePath("p.bmp");
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    image.setPixel(at, colour);
    EXPECT_TRUE(image.save(path));
    return path;
}

TEST(QtImageReader, ReadsALargePictureWhole) {
    QTemporaryDir dir;
    const QString path = savedPicture(dir, {6000, 6000}, {5999, 5999}, qRgb(0, 0, 0));
    QtImageReader reader;
    const Bitmap read = reader.read(fromQ(path));
    EXPECT_EQ(read.width(), 6000);
    EXPECT_EQ(read.at(5999, 5999), kBlack);
}

// Frame and emblem pictures may be PNG, JPEG or SVG as well as BMP; an SVG
// is drawn on white at the size it gives itself.
TEST(QtImageReader, ReadsPngJpegAndSvgPictures) {
    QTemporaryDir dir;
    QImage square(40, 20, QImage::Format_RGB32);
    square.fill(Qt::white);
    QPainter(&square).fillRect(0, 0, 20, 20, Qt::black);
    QtImageReader reader;
    for (const char* format : {"png", "jpg"}) {
        const QString path = dir.filePath(QStringLiteral("square.") + format);
        ASSERT_TRUE(square.save(path, nullptr, 100));
        const Bitmap read = reader.read(fromQ(path));
        EXPECT_EQ(read.width(), 40) << format;
        EXPECT_LT(read.at(5, 10) & 0xFF, 0x20) << format;  // ink
        EXPECT_GT(read.at(35, 10) & 0xFF, 0xE0) << format; // paper
    }
    QFile svg(dir.filePath("square.SVG"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
              "<rect x='0' y='0' width='20' height='20' fill='black'/></svg>");
    svg.close();
    const Bitmap read = reader.read(fromQ(svg.fileName()));
    EXPECT_EQ(read.width(), 40);
    EXPECT_EQ(read.height(), 20);
    EXPECT_EQ(read.at(5, 10), kBlack);
    EXPECT_EQ(read.at(35, 10), kWhite);
}

TEST(QtImageReader, ReadsPicturesAndNamesTheFileItCannotRead) {
    QTemporaryDir dir;
    const QString path = savedPicture(dir, {3, 2}, {1, 1}, qRgb(10, 20, 30));
    QtImageReader reader;
    const Bitmap read = reader.read(fromQ(path));
    EXPECT_EQ(read.width(), 3);
    EXPECT_EQ(read.at(1, 1), 0x1E140Au);
    QFile damaged(dir.filePath("bad.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not really");
    damaged.close();
    // A PNG whose header asks for 20000 x 20000 pixels, said as too large.
    static constexpr unsigned char kHugePng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x4e, 0x20, 0x00, 0x00, 0x4e, 0x20, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x6c, 0x12, 0xd1, 0x6e, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0x60, 0xa0, 0x3d, 0x00, 0x00, 0x00, 0x64, 0x00, 0x01, 0x86, 0x64, 0x3c,
        0x35, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    QFile huge(dir.filePath("huge.png"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(reinterpret_cast<const char*>(kHugePng), sizeof kHugePng);
    huge.close();
    QFile badSvg(dir.filePath("bad.svg"));
    ASSERT_TRUE(badSvg.open(QIODevice::WriteOnly));
    badSvg.write("<svg not really");
    badSvg.close();
    const struct {
        QString name;
        const char* says;
    } refused[] = {{dir.filePath("bad.bmp"), ""},
                   {dir.filePath("bad.svg"), "It is not an SVG picture."},
                   {dir.filePath("none.bmp"), ""},
                   {dir.filePath("huge.png"), "20000 × 20000 pixels, larger than"}};
    for (const auto& r : refused) {
        try {
            (void)reader.read(fromQ(r.name));
            ADD_FAILURE() << "read " << fromQ(r.name);
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(fromQ(r.name)), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
    }
}

// Whatever its number of colours (one bit, a palette, or more colours
// than a palette holds), the PNG decodes to the seal: white transparent,
// every other colour opaque, at its true size.
TEST(QtPngEncoder, WhiteIsTransparentInkOpaqueAndTheSealKeepsItsSize) {
    struct Case {
        int colours;  // besides white
        int bitDepth; // as the PNG stores a pixel
    } cases[] = {{1, 1}, {2, 8}, {300, 32}};
    for (const Case& c : cases) {
        // 43 pixels: a row's last byte of bits is part full.
        Bitmap seal(43, 43);
        seal.set(1, 2, 0x0000FF); // red
        seal.set(42, 10, 0x0000FF);
        if (c.colours > 1) seal.set(39, 3, 0xFEFFFF); // nearly white is ink too
        for (int i = 3; i <= c.colours; ++i)
            seal.set(i % 30 + 3, i / 30 + 5, static_cast<Colour>(i * 0x010203));
        QtPngEncoder encoder;
        const auto bytes = encoder.transparentPng(seal, 43, 768 * 1000.0 / 40);
        QImage png;
        ASSERT_TRUE(png.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"));
        EXPECT_EQ(png.depth(), c.bitDepth) << c.colours;
        ASSERT_EQ(png.size(), QSize(43, 43));
        for (int y = 0; y < 43; ++y)
            for (int x = 0; x < 43; ++x) {
                const Colour s = seal.at(x, y);
                const QRgb expected = s == kWhite ? 0u
                                                  : qRgba(static_cast<int>(s & 0xFF),
                                                          static_cast<int>((s >> 8) & 0xFF),
                                                          static_cast<int>(s >> 16), 255);
                const QRgb got = png.pixel(x, y);
                ASSERT_EQ(qAlpha(got) == 0 ? 0u : got, expected)
                    << c.colours << " at " << x << ',' << y;
            }
        EXPECT_EQ(png.dotsPerMeterX(), 19200) << c.colours; // 768 pixels over 40 mm
        EXPECT_EQ(png.dotsPerMeterY(), 19200);
    }
}

// What one run keeps, the next reads back, lists of any length included.
TEST(QtSettings, KeepTextsAndListsForTheNextRun) {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("orvello.ini"));
    const std::vector<std::vector<std::string>> lists = {
        {}, {"/home/user/печать.o70"}, {"a", "b, c", "d=e"}};
    {
        QtSettings settings(file);
        settings.setText("language", "en");
        for (std::size_t i = 0; i < lists.size(); ++i)
            settings.setList("list" + std::to_string(i), lists[i]);
    }
    const QtSettings next(file);
    EXPECT_EQ(next.text("language"), "en");
    EXPECT_EQ(next.text("never set"), "");
    for (std::size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ(next.list("list" + std::to_string(i)), lists[i]) << i;
}

// A die keeps its true size: the PNG stores its dots per metre, the PDF
// page is as large as the die, to a tenth of a millimetre.
TEST(QtDieEncoder, WritesTheDieAtItsTrueSize) {
    Bitmap die(1890, 1890, kWhite);
    for (int x = 0; x < 1890; ++x)
        die.set(x, x, 0x123456); // any colour but white is ink
    QtDieEncoder encoder;
    for (const bool grey : {false, true}) {
        const auto bytes = encoder.png(die, grey, 1200);
        QImage png;
        ASSERT_TRUE(png.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"));
        EXPECT_EQ(png.size(), QSize(1890, 1890));
        EXPECT_EQ(png.dotsPerMeterX(), 47244);
        EXPECT_EQ(png.dotsPerMeterY(), 47244);
        EXPECT_EQ(png.depth(), grey ? 8 : 1);
        EXPECT_EQ(png.pixelColor(10, 10), QColor(Qt::black));
        EXPECT_EQ(png.pixelColor(10, 11), QColor(Qt::white));
    }
}

// The die's PDF page is the die's size to a hundredth of a millimetre (not
// rounded to whole points), and the die is on it dot for dot as a one-bit
// picture, nothing lost to compression; qpdf finds the file sound.
TEST(QtDieEncoder, APdfDieIsItsTrueSizeAndLosslessOneBit) {
    Bitmap die(1984, 2079, kWhite); // 41.99 x 44.00 mm at 1200 dpi
    for (int y = 0; y < die.height(); y += 3)
        die.set((y * 7) % die.width(), y, kBlack);
    const auto pdf = QtDieEncoder().pdf(die, false, 1200);
    const std::string text(pdf.begin(), pdf.end());
    const auto box = text.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    double left = 0, top = 0, width = 0, height = 0;
    std::sscanf(text.c_str() + box, "/MediaBox [%lf %lf %lf %lf", &left, &top, &width, &height);
    constexpr double kMmPerPoint = 25.4 / 72;
    EXPECT_NEAR(width * kMmPerPoint, 1984 * 25.4 / 1200, 0.01);
    EXPECT_NEAR(height * kMmPerPoint, 2079 * 25.4 / 1200, 0.01);

    EXPECT_NE(text.find("/BitsPerComponent 1"), std::string::npos);
    EXPECT_EQ(text.find("/DCTDecode"), std::string::npos); // no JPEG
    const auto image = text.find("/Subtype /Image");
    ASSERT_NE(image, std::string::npos);
    const auto start = text.find("stream\n", image) + 7;
    const auto end = text.find("\nendstream", start);
    QByteArray packed(4, '\0');
    packed.append(text.substr(start, end - start).c_str(), static_cast<qsizetype>(end - start));
    const int rowBytes = (die.width() + 7) / 8;
    const qsizetype expected = qsizetype{rowBytes} * die.height();
    for (int i = 0; i < 4; ++i)
        packed[i] = static_cast<char>((expected >> (8 * (3 - i))) & 0xFF);
    const QByteArray bits = qUncompress(packed);
    ASSERT_EQ(bits.size(), expected);
    for (int y = 0; y < die.height(); ++y)
        for (int x = 0; x < die.width(); ++x) {
            const bool paper =
                (static_cast<unsigned char>(bits[y * rowBytes + x / 8]) & (0x80 >> (x % 8))) != 0;
            ASSERT_EQ(paper, die.at(x, y) == kWhite) << x << "," << y;
        }

    QTemporaryDir dir;
    const QString path = dir.filePath("die.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(pdf.data()), static_cast<qint64>(pdf.size()));
    file.close();
    if (std::system("command -v qpdf >/dev/null") != 0) GTEST_SKIP() << "qpdf is not installed";
    EXPECT_EQ(std::system(("qpdf --check '" + fromQ(path) + "' >/dev/null").c_str()), 0);
}

TEST(PdfPrinter, PrintsOneA4PageAtItsResolution) {
    QTemporaryDir dir;
    PdfPrinter printer(dir.filePath("seal.pdf"), 600);
    PrintPage asked;
    EXPECT_TRUE(printer.print(
        Bitmap(768, 768, kBlack), {0, 0, 767, 767},
        [&](const PrintPage& page) {
            asked = page;
            return Rect{3071, 4961, 3071 + 944, 4961 + 944};
        },
        false));
    EXPECT_EQ(asked.dotsPerInch, 600);
    EXPECT_EQ(asked.widthPx, 4961); // 210 mm
    QFile pdf(dir.filePath("seal.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// The calibration page's rulers are 100 mm to the dot, across and down,
// from a common corner: what the user measures is the printer's error alone.
TEST(PdfPrinter, TheCalibrationRulersAreAHundredMillimetres) {
    constexpr int kDpi = 300;
    QImage page(2480, 3508, QImage::Format_Grayscale8); // A4 at 300 dpi
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        paintRulers(painter, kDpi, false);
    }
    const auto dots = [](double mm) { return mm / 25.4 * kDpi; };
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // 3 mm outside each ruler only the ticks of every 5 mm reach: the first
    // and the last are the 0 and the 100, each 0.2 mm wide.
    const auto firstAndLast = [&](bool across) {
        const int fixed = static_cast<int>(across ? dots(40 - 3) : dots(35 - 3));
        const int length = across ? page.width() : page.height();
        double first = -1, last = -1;
        for (int i = 0; i < length; ++i) {
            if (!(across ? dark(i, fixed) : dark(fixed, i))) continue;
            int end = i;
            while (end + 1 < length && (across ? dark(end + 1, fixed) : dark(fixed, end + 1)))
                ++end;
            const double middle = (i + end + 1) / 2.0;
            if (first < 0) first = middle;
            last = middle;
            i = end;
        }
        return std::pair{first, last};
    };
    const auto [left, right] = firstAndLast(true);
    const auto [top, bottom] = firstAndLast(false);
    EXPECT_NEAR(right - left, dots(100), 1.5);
    EXPECT_NEAR(bottom - top, dots(100), 1.5);
    EXPECT_NEAR(left, dots(35), 1.5);
    EXPECT_NEAR(top, dots(40), 1.5);
}

// The print handler's square, at a printer's resolution, into a PDF file:
// the path a user takes with "Print to File".
TEST(PdfPrinter, TheFormPrintsTheRenderedSealIntoAPdf) {
    QTemporaryDir dir;
    QtImageReader images;
    testing::ListedFonts fonts;
    QtTextEngine text;
    PdfPrinter printer(dir.filePath("seal.pdf"), 600);
    Desktop desktop(images, fonts, text, ORVELLO_DATA_DIR);
    desktop.withPrinter(printer);
    MainWindow form(desktop);
    form.createPage.createSeal();
    form.createPage.printSeal();
    QFile pdf(dir.filePath("seal.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

} // namespace
} // namespace orvello::qt

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
