/*
 * The seal service is driven in-process, without a network: bytes and query parameters go in, and
 * an answer with status, content type, headers and body comes out. An order first becomes a design
 * through design(), and the body of that answer is then fed to render(). Refusals are read from
 * their JSON bodies and from the counters in the metrics text. The tests also cover concurrent
 * clients, an exhausted time budget and recovery after hostile input. A Qt application object must
 * exist throughout, which is why the program has its own main.
 */
#include "app/main_window.h"
#include "platform/file_io.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "serve/seal_service.h"
#include "support/temp_dir.h"

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace orvello {
namespace {

// Only a view: the string must outlive its use. A temporary passed inside the call to the service
// lasts until that call returns, but a span kept from one would dangle.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string fileText(const std::string& path) {
    // At most 16 MiB are accepted.
    const std::vector<std::uint8_t> bytes = readFile(path, std::size_t{16} << 20);
    return {bytes.begin(), bytes.end()};
}

std::string design(const char* name) {
    return fileText(std::string(ORVELLO_TEST_DESIGNS) + "/" + name);
}

// Time enough for the slowest build (the sanitizers' ten times slower): a
// test that wants the service's own 2 s says so.
SealService::Options options(std::chrono::milliseconds budget = std::chrono::seconds(120)) {
    SealService::Options o;
    // Fewer workers than the six clients of the concurrency test, so requests there outnumber the
    // workers.
    o.workers = 2;
    o.dataFolder = ORVELLO_DATA_DIR;
    o.budget = budget;
    return o;
}

// The field a refusal names.
std::string refusedField(const ServiceAnswer& answer) {
    // A body that is not JSON or has no "field" throws here and so fails the test.
    return nlohmann::json::parse(answer.body).at("field").get<std::string>();
}

// Gives the first header of that name, or an empty string, in which a later search for a note
// finds nothing.
std::string header(const ServiceAnswer& answer, const std::string& name) {
    for (const auto& [n, v] : answer.headers)
        if (n == name) return v;
    return {};
}

// The long company name in a triangle is chosen so that it does not fit and a note has to be
// given.
const char* const kCompanyOrder = R"({
    "rings": [{"upper": "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА И ПАРТНЁРЫ»",
               "lower": "* МОСКВА *"}],
    "centre": ["ОГРН 1027700132195", "ИНН 7701234567"], "outline": "triangle", "ink": "#1f3f9f"})";

TEST(SealService, MakesTheOrderedDesignAndDrawsItWithTheWindowsNotes) {
    SealService service(options(), {});
    const ServiceAnswer made = service.design(bytesOf(kCompanyOrder));
    ASSERT_EQ(made.status, 200) << made.body;
    EXPECT_EQ(made.contentType, "application/x-orvello");
    const ServiceAnswer seal = service.render(bytesOf(made.body), {});
    ASSERT_EQ(seal.status, 200) << seal.body;
    EXPECT_EQ(seal.contentType, "image/png");
    // A PNG file starts with a byte that is not a letter; the three letters follow it.
    EXPECT_EQ(seal.body.substr(1, 3), "PNG");
    // The long name does not fit a triangle: said as the status line says it.
    EXPECT_NE(header(seal, "X-Orvello-Note-Ru").find("%D0%9A%D0%BE%D0%BB%D1%8C%D1%86%D0%BE%201"),
              std::string::npos); // "Кольцо 1"
    // Notes travel percent-encoded as UTF-8, so the space in "Ring 1" is %20.
    EXPECT_NE(header(seal, "X-Orvello-Note-En").find("Ring%201"), std::string::npos);

    // The design holds the order: read back, every text is there.
    const auto document = nlohmann::json::parse(made.body);
    EXPECT_EQ(document["rings"][0]["lower"]["text"], "* МОСКВА *");
    EXPECT_EQ(document["centres"][1]["text"], "ИНН 7701234567");

    const ServiceAnswer die = service.render(bytesOf(made.body), {{"format", "svg"}});
    ASSERT_EQ(die.status, 200) << die.body;
    EXPECT_EQ(die.contentType, "image/svg+xml");
}

TEST(SealService, RefusesBadInputWithTheFieldToBlame) {
    SealService service(options(), {});
    const std::string start = design("start.o70");
    // The requests are all sent while this table is being built; the loop below only inspects the
    // stored answers.
    const struct {
        ServiceAnswer answer;
        int status;
        const char* field;
    } cases[] = {
        {service.render({}, {}), 400, "design"},
        {service.render(bytesOf("junk"), {}), 400, "design"},
        {service.render(bytesOf(R"({"format": "orvello design", "version": {"major": 1}})"), {}),
         400, "design.rings"},
        {service.render(bytesOf(start), {{"dpi", "abc"}}), 400, "dpi"},
        // A die larger than the service draws is refused before it is drawn.
        {service.render(bytesOf(start), {{"dpi", "4800"}}), 400, "dpi"},
        {service.design(bytesOf(R"({"outline": "star"})")), 400, "outline"},
        {service.design(bytesOf(R"({"emblem": {"name": "a.png", "data": "AAAA"}})")), 400,
         "emblem.data"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.status, c.status) << c.answer.body;
        EXPECT_EQ(c.answer.contentType, "application/json");
        EXPECT_EQ(refusedField(c.answer), c.field) << c.answer.body;
    }
    EXPECT_EQ(service.render(bytesOf(start), {}).status, 200);
    // One for each row of the table, so a new row changes this number. The successful render just
    // before must not add to it.
    EXPECT_NE(service.metricsText().body.find("orvello_refusals_total{reason=\"bad_request\"} 7"),
              std::string::npos)
        << service.metricsText().body;
}

// A design names its emblem by a path of the server's: the picture is not
// read, the design is refused.
TEST(SealService, NeverReadsAPictureADesignNamesOnTheServer) {
    testing::TempDir dir;
    const std::string secret = dir.file("secret.bmp");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A real, readable picture, so the refusal below cannot be put down to a missing or broken
    // file.
    ASSERT_TRUE(picture.save(QString::fromStdString(secret)));
    qt::QtImageReader images;
    qt::QtFontCatalog fonts;
    qt::QtTextEngine text;
    Desktop desktop(images, fonts, text, ORVELLO_DATA_DIR);
    MainWindow form(desktop);
    // The window itself loads the picture from disk and writes the design, giving the service a
    // genuine design rather than a handmade one.
    form.centrePage.loadEmblem(secret);
    const std::vector<std::uint8_t> o70 = form.designBytes("naming.o70");

    SealService service(options(), {});
    const ServiceAnswer answer = service.render(o70, {});
    EXPECT_EQ(answer.status, 400);
    EXPECT_NE(answer.body.find("is not in the design"), std::string::npos) << answer.body;
}

TEST(SealService, RendersSideBySideAsOneAfterAnother) {
    SealService service(options(), {});
    std::vector<std::string> designs = {design("start.o70"), design("rectangle.o70"),
                                        design("polyline-gap.o70")};
    designs.push_back(service.design(bytesOf(kCompanyOrder)).body);
    // Reference answers, drawn one at a time before any thread starts.
    std::vector<std::string> alone;
    for (const std::string& d : designs)
        alone.push_back(service.render(bytesOf(d), {}).body);
    std::vector<std::thread> clients;
    // Each client counts in its own element, so no lock is needed, and the vector is not resized
    // while threads hold references to it.
    std::vector<int> differing(6, 0);
    for (int c = 0; c < 6; ++c)
        clients.emplace_back([&, c] {
            for (std::size_t i = 0; i < designs.size(); ++i) {
                // Clients start at different designs, so different ones are in work together:
                // client 1 takes 1, 2, 3, 0. State shared between renders would show as a
                // differing body.
                const std::size_t d = (i + c) % designs.size();
                if (service.render(bytesOf(designs[d]), {}).body != alone[d]) ++differing[c];
            }
        });
    // The counts may be read only after every client has finished.
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(differing, std::vector<int>(6, 0));
}

TEST(SealService, AnswersBusyOnceTheTimeIsUp) {
    // One millisecond is far too short for a die at 1200 dpi, so the request must end in a
    // timeout.
    SealService service(options(std::chrono::milliseconds(1)), {});
    const ServiceAnswer answer = service.render(bytesOf(design("start.o70")), {{"dpi", "1200"}});
    EXPECT_EQ(answer.status, 503);
    EXPECT_NE(service.metricsText().body.find("orvello_refusals_total{reason=\"timeout\"} 1"),
              std::string::npos);
}

TEST(SealService, StillServesAfterEveryHostileDesign) {
    SealService service(options(std::chrono::seconds(2)), {});
    for (const auto& entry : std::filesystem::directory_iterator(ORVELLO_HOSTILE_DESIGNS)) {
        const ServiceAnswer answer = service.render(bytesOf(fileText(entry.path().string())), {});
        // Drawn, refused or out of time are all acceptable; what matters is that an answer comes
        // back at all.
        EXPECT_TRUE(answer.status == 200 || answer.status == 400 || answer.status == 503)
            << entry.path() << ": " << answer.status;
    }
    // An ordinary design must still succeed afterwards, which fails if a hostile one left the
    // workers stuck or dead.
    EXPECT_EQ(service.render(bytesOf(design("start.o70")), {}).status, 200);
}

} // namespace
} // namespace orvello

int main(int argc, char* argv[]) {
    // Must be set before the application object is made, since its constructor picks the platform
    // plugin. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The application object is still alive here, as Qt's fonts and text drawing require.
    return RUN_ALL_TESTS();
}
