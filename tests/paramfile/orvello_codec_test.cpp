/*
 * Takes designs through the .orvello format, which is JSON, and checks that nothing changes on the
 * way and that damaged input ends in a DesignFileError. fullSelfContained supplies the design most
 * tests start from. documentOf writes it and parses the result as JSON for a test to inspect or
 * alter, and bytesOf turns the altered JSON back into input for readOrvelloDesign. roundTrip is
 * the short path, written and read back at once. The last test covers the base64 text in which
 * picture bytes are stored.
 */
#include "paramfile/base64.h"
#include "paramfile/design_fixtures.h"
#include "paramfile/o70_codec.h"
#include "paramfile/orvello_codec.h"
#include "platform/cp1251.h"
#include "platform/file_io.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace orvello {
namespace {

using Json = nlohmann::ordered_json;

// Seeds a generator, draws from it the given number of times and gives the step a copy of the
// state reached. With draws above 0 the saved state lies in the middle of its sequence, so a file
// that kept only the seed would fail the comparison.
FinishingStep stepDrawnFrom(FinishingKind kind, std::uint32_t seed, int draws) {
    FinishingStep s;
    s.kind = kind;
    RandomSource random;
    random.seed(seed);
    for (int i = 0; i < draws; ++i)
        (void)random.below(1000);
    // The generator is const and shared by all copies of the step, so whoever wants to draw from
    // it must copy it first.
    s.random = std::make_shared<const RandomSource>(random);
    return s;
}

// Every part of an .orvello design set, each value its own, so a value read
// into the wrong place shows.
SelfContainedDesign fullSelfContained() {
    SelfContainedDesign d;
    d.values = fullDesign();
    d.values.rings[0].text = {"ОРВЕЛЛО", "* МОСКВА *"};
    d.values.rings[1].text[1] = "a\u0098z\u049A"; // the byte Windows-1251 leaves out, and Қ
    // Minus zero compares equal to zero, so a lost sign passes the ordinary comparison and needs
    // the signbit check in EveryFieldComesBackAsWritten.
    d.values.rings[2].indentBelowMm = -0.0;
    // The double space and the tab must survive although the writer puts lists of numbers on one
    // line: this text looks like such lists but is a string.
    d.values.rings[3].text[0] = "[1,  2] \"[3,\t4]\" \\"; // brackets and quotes of the user's
    d.values.centres[2].text = "центр №1";
    DesignVariables& v = d.values.variables;
    // The numbers differ from field to field, so two swapped fields show up; radiusYPx is negative
    // so that a lost sign shows too.
    v.ringCharTotal = 11;
    v.ringCharsPlaced = 12;
    v.layoutFlags = 3;
    v.shapeTracking = true;
    v.spareTop = 13;
    v.ringLinesTop = 14;
    v.ringParamsTop = 15;
    v.ringInset = 16;
    v.radiusXPx = 17;
    v.radiusYPx = -18;
    v.anchorX = 19;
    v.anchorY = 20;
    v.lastUpX = 21;
    v.lastUpY = 22;
    v.mouseRadius = 23;
    v.clickX = 24;
    v.clickY = 25;
    v.chordBiasDy = 26;
    v.contourKind = 27;
    v.shapeTool = 28;
    d.values.controls.shapeButtons[3] = true;
    d.values.controls.edits[0] = "ООО «РОМАШКА»";
    d.values.controls.trackBars[3] = 77;
    d.floorCapitalMm = 1.25;
    d.floorStrokeMm = 0.08;
    FinishingStep recolour = stepDrawnFrom(FinishingKind::Recolour, 1, 0);
    // The two inks differ, so that AnOlderRecolouringReplacedItsOwnInk can tell a copied ink from
    // one left in place.
    recolour.ink = 0x123456;
    recolour.replacedInk = 0x0000C8;
    FinishingStep smudge = stepDrawnFrom(FinishingKind::Smudge, 2, 37);
    smudge.chordCount = 300;
    smudge.tolerance = 3;
    smudge.biasDx = -2;
    smudge.biasDy = 1;
    FinishingStep rotate = stepDrawnFrom(FinishingKind::Rotate, 3, 5);
    rotate.angleDeg = -15;
    d.finishing = {recolour, smudge, rotate, stepDrawnFrom(FinishingKind::Hollow, 4, 1)};
    // The name must equal values.emblemFile, because reading sets that field from the picture's
    // name; a different one here would make the values differ after a round trip. The bytes
    // include 0 and values above 0x7F, which plain text could not carry.
    d.emblem = {d.values.emblemFile, {0, 1, 2, 0xFF, 0x80, 'B', 'M'}};
    // A picture may have a name and no bytes, and must come back that way.
    d.framePicture = {d.values.framePictureFile, {}};
    return d;
}

SelfContainedDesign roundTrip(const SelfContainedDesign& d) {
    SelfContainedDesign back = readOrvelloDesign(writeOrvelloDesign(d));
    // Reading fills readDocument, which a design built in code does not have; clearing it leaves
    // only the design's own parts.
    back.readDocument.clear();
    return back;
}

// Turns a JSON document into file bytes. dump() without an indent gives one compact line, so the
// reader also meets a layout unlike the writer's. Strings in the document must be valid UTF-8, or
// dump() throws.
std::vector<std::uint8_t> bytesOf(const Json& document) {
    const std::string text = document.dump();
    return {text.begin(), text.end()};
}

// Writes the design and parses the result with the JSON library alone, so a test sees what is in
// the file without going through the reader. Output that is not JSON throws here and fails the
// test.
Json documentOf(const SelfContainedDesign& d) {
    const auto bytes = writeOrvelloDesign(d);
    return Json::parse(bytes.begin(), bytes.end());
}

TEST(OrvelloDesignFile, EveryFieldComesBackAsWritten) {
    const SelfContainedDesign d = fullSelfContained();
    const SelfContainedDesign back = roundTrip(d);
    EXPECT_EQ(back.values, d.values);
    EXPECT_EQ(back.floorCapitalMm, d.floorCapitalMm);
    EXPECT_EQ(back.floorStrokeMm, d.floorStrokeMm);
    EXPECT_EQ(back.emblem, d.emblem);
    EXPECT_EQ(back.framePicture, d.framePicture);
    // An ASSERT, because the loop below indexes both lists by the same i and needs them equally
    // long.
    ASSERT_EQ(back.finishing, d.finishing);
    // Each step's generator goes on drawing the same numbers.
    for (std::size_t i = 0; i < d.finishing.size(); ++i) {
        // Copies, since drawing changes a generator and those in the steps are const.
        RandomSource saved = *d.finishing[i].random;
        RandomSource read = *back.finishing[i].random;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(read.below(1 << 30), saved.below(1 << 30));
    }
    EXPECT_TRUE(std::signbit(back.values.rings[2].indentBelowMm));
}

// Picture names are the file system's, UTF-8, whatever their letters.
TEST(OrvelloDesignFile, PictureNamesKeepTheirLetters) {
    // Only the picture's name changes; values.emblemFile keeps the fixture's name. The last check
    // shows that the picture's name wins on reading.
    SelfContainedDesign d = fullSelfContained();
    d.emblem.name = "/home/әлия/Картинки/герб.png";
    const Json doc = documentOf(d);
    EXPECT_EQ(doc["pictures"]["emblem"]["name"], "/home/әлия/Картинки/герб.png");
    const SelfContainedDesign back = roundTrip(d);
    EXPECT_EQ(back.emblem.name, d.emblem.name);
    EXPECT_EQ(back.values.emblemFile, d.emblem.name);
}

TEST(OrvelloDesignFile, IsReadableJsonThatNamesEveryControl) {
    const Json doc = documentOf(fullSelfContained());
    EXPECT_EQ(doc["format"], "orvello design");
    EXPECT_EQ(doc["version"]["major"], 1);
    EXPECT_EQ(doc["rings"][0]["upper"]["text"], "ОРВЕЛЛО");
    EXPECT_EQ(doc["centres"][2]["text"], "центр №1");
    EXPECT_EQ(doc["controls"]["edits"]["ringUpperText1Edit"], "ООО «РОМАШКА»");
    EXPECT_EQ(doc["controls"]["checkBoxes"]["ringCornerStarsCheck"], true);
    EXPECT_EQ(doc["finishing"][1]["kind"], "smudge");
    EXPECT_EQ(doc["pictures"]["emblem"]["bytes"], toBase64(fullSelfContained().emblem.bytes));
    // A list of numbers stays on one line.
    const auto bytes = writeOrvelloDesign(fullSelfContained());
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\"whole\": [0, 100, 101, 102"), std::string::npos);
}

// Every design of the test data, and every hostile one the .o70 reader
// takes and checks, converted to .orvello and back gives the same .o70 bytes.
TEST(OrvelloDesignFile, EveryO70DesignComesBackByteForByte) {
    // Counts the designs that were really compared, since refused ones are skipped.
    int converted = 0;
    for (const char* folder : {ORVELLO_TEST_DESIGNS, ORVELLO_HOSTILE_DESIGNS}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".o70") continue;
            const auto bytes = readFile(entry.path().string());
            SelfContainedDesign d;
            try {
                d.values = readDesign(bytes);
                checkDesignReach(d.values);
            } catch (const DesignFileError&) {
                continue; // refused as an .o70 already
            }
            // The names go into the pictures because reading takes values.emblemFile and
            // values.framePictureFile from there; without these lines the names would be lost and
            // the bytes would differ.
            d.emblem.name = d.values.emblemFile;
            d.framePicture.name = d.values.framePictureFile;
            EXPECT_EQ(writeDesign(roundTrip(d).values), bytes) << entry.path();
            ++converted;
        }
    }
    // Keeps the test from passing when the folders are nearly empty or the .o70 reader refuses
    // almost everything.
    EXPECT_GE(converted, 20);
}

// Adds unknown fields at the top level, inside a ring and inside a picture, then reads, edits and
// writes the design. The unknown fields must reappear in their places, while known fields come
// from the design.
TEST(OrvelloDesignFile, FieldsOfALaterVersionAreKept) {
    Json doc = documentOf(fullSelfContained());
    doc["version"]["minor"] = 7;
    doc["shopOrder"] = {{"number", 42}, {"customer", "ООО Ромашка"}};
    doc["rings"][3]["upper"]["kerning"] = "optical";
    doc["pictures"]["emblem"]["dpi"] = 600;
    doc["variables"]["spareTop"] = 5;
    const SelfContainedDesign read = readOrvelloDesign(bytesOf(doc));
    EXPECT_EQ(read.values.variables.spareTop, 5);

    SelfContainedDesign changed = read;
    // The document that was read says 5 and the design now says 6. Writing 6 proves that the kept
    // document does not override an edit.
    changed.values.variables.spareTop = 6;
    const Json written = documentOf(changed);
    EXPECT_EQ(written["shopOrder"], doc["shopOrder"]);
    EXPECT_EQ(written["rings"][3]["upper"]["kerning"], "optical");
    EXPECT_EQ(written["pictures"]["emblem"]["dpi"], 600);
    EXPECT_EQ(written["variables"]["spareTop"], 6);
    EXPECT_EQ(written["version"]["minor"], kOrvelloMinorVersion); // written by this version
}

// A recolouring from a file of minor version 0 knows no ink it replaced:
// its own stands in, so taking the step back keeps the seal's colour.
TEST(OrvelloDesignFile, AnOlderRecolouringReplacedItsOwnInk) {
    Json doc = documentOf(fullSelfContained());
    doc["version"]["minor"] = 0;
    // The fixture's replacedInk is 0x0000C8 and its ink 0x123456, so the equality below holds only
    // if the reader fills the gap from ink.
    doc["finishing"][0].erase("replacedInk");
    const SelfContainedDesign read = readOrvelloDesign(bytesOf(doc));
    EXPECT_EQ(read.finishing[0].replacedInk, read.finishing[0].ink);
}

TEST(OrvelloDesignFile, ANewerMajorVersionIsRefusedSayingSo) {
    Json doc = documentOf(fullSelfContained());
    // Only the major number makes a file unreadable; a higher minor one is accepted, as
    // FieldsOfALaterVersionAreKept shows.
    doc["version"]["major"] = 2;
    try {
        (void)readOrvelloDesign(bytesOf(doc));
        ADD_FAILURE() << "a version 2 design must be refused";
    } catch (const DesignFileError& e) {
        EXPECT_NE(std::string(e.what()).find("newer Orvello (format version 2)"), std::string::npos)
            << e.what();
        EXPECT_NE(e.russian().find("более новой версией"), std::string::npos);
    }
}

// A damaged document is refused naming the field that is wrong.
TEST(OrvelloDesignFile, ADamagedDesignIsRefusedNamingTheField) {
    // Each case damages one thing and gives a part of the message expected. Messages count list
    // items from 1 and JSON from 0, so damage to rings[3] is reported as rings[4]. Several values
    // lie just past a limit: 1000 vertices where 999 is the most, 30003 numbers where 30002 is.
    const struct Case {
        const char* what;
        std::function<void(Json&)> damage;
        const char* said;
    } cases[] = {
        {"not an object", [](Json& d) { d = Json::array(); }, "not an Orvello design"},
        {"another format", [](Json& d) { d["format"] = "svg"; }, "not an Orvello design"},
        {"a missing text", [](Json& d) { d["rings"][3]["upper"].erase("text"); },
         "rings[4].upper.text is missing"},
        {"a number as text", [](Json& d) { d["variables"]["sealPx"] = "768"; },
         "variables.sealPx is not a whole number in -32768..32767"},
        {"too many vertices", [](Json& d) { d["variables"]["vertexCount"] = 1000; },
         "variables.vertexCount is not a whole number in 0..999"},
        {"a fraction", [](Json& d) { d["variables"]["anchorX"] = 1.5; }, "variables.anchorX"},
        {"a huge number", [](Json& d) { d["variables"]["clickX"] = 1e300; }, "variables.clickX"},
        {"a short ring list", [](Json& d) { d["rings"].erase(49); }, "rings is not a list of 50"},
        {"a bad picture", [](Json& d) { d["pictures"]["emblem"]["bytes"] = "#%"; },
         "pictures.emblem.bytes is not base64"},
        {"an unknown step", [](Json& d) { d["finishing"][0]["kind"] = "burn"; },
         "finishing[1].kind is not a finishing step"},
        {"a runaway smudge", [](Json& d) { d["finishing"][1]["chordCount"] = 2000000000; },
         "finishing[2].chordCount is not a whole number in 0..5000"},
        {"a bad generator", [](Json& d) { d["finishing"][1]["random"] = "1 2 3"; },
         "finishing[2].random is not a generator's state"},
        {"too many steps",
         [](Json& d) {
             // The fixture's 4 steps and 1000 copies make 1004, over the limit of 1000.
             for (int i = 0; i < 1000; ++i)
                 d["finishing"].push_back(d["finishing"][0]);
         },
         "finishing is not a list of at most 1000 steps"},
        {"a long text", [](Json& d) { d["centres"][0]["text"] = std::string(5000, 'x'); },
         "centres[1].text is not a text of at most 4096 bytes"},
        {"a long trace",
         [](Json& d) { d["outline"]["traceX"]["whole"] = std::vector<int>(30003, 1); },
         "outline.traceX.whole is not a list of at most 30002 numbers"},
        {"an odd view", [](Json& d) { d["outlineView"] = toBase64(std::vector<std::uint8_t>(3)); },
         "outlineView is not x, y pairs"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so that the damage of one does not hide that of the
        // next.
        Json doc = documentOf(fullSelfContained());
        c.damage(doc);
        try {
            (void)readOrvelloDesign(bytesOf(doc));
            ADD_FAILURE() << c.what << " was taken";
        } catch (const DesignFileError& e) {
            // Only a part of the message is compared, so a case may give just the field's name. An
            // exception of another type is not caught and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(OrvelloDesignFile, TextThatIsNoDesignIsRefusedWithoutHarm) {
    // Covers input cut short, nesting 200000 deep that must not exhaust the stack, bytes that are
    // not UTF-8, and valid JSON that is not an object.
    const std::string texts[] = {"",
                                 "{",
                                 "{\"format\": \"orvello design\", \"version\": ",
                                 std::string(200000, '[') + std::string(200000, ']'),
                                 "\xFF\xFE{}",
                                 "null"};
    for (const std::string& text : texts)
        EXPECT_THROW((void)readOrvelloDesign(std::vector<std::uint8_t>(text.begin(), text.end())),
                     DesignFileError)
            << text.substr(0, 40);
}

// The values an .o70 file is checked for are checked in .orvello too.
TEST(OrvelloDesignFile, ValuesNoWindowMakesAreRefusedAsInO70) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvello-codec-reach.orvello").string();
    SelfContainedDesign d = fullSelfContained();
    d.values.variables.sealMm = 0;
    // Writing accepts the zero size; the refusal has to come from readCheckedOrvelloDesign.
    writeFileAtomically(path, writeOrvelloDesign(d));
    EXPECT_THROW((void)readCheckedOrvelloDesign(path), DesignFileError);
    d.values.variables.sealMm = 40;
    // With 40 in both sealMm and this spin the same design is accepted, so the refusal above was
    // due to the values and not to the file.
    d.values.controls.spins[6] = 40;
    writeFileAtomically(path, writeOrvelloDesign(d));
    EXPECT_NO_THROW((void)readCheckedOrvelloDesign(path));
    std::filesystem::remove(path);
}

TEST(Base64, EncodesAndDecodesEveryTailLength) {
    // Three bytes make four characters. One byte left over gives two characters and "==", two give
    // three and "=". In the last case FF FE 00 splits into the six-bit values 63, 63, 56 and 0,
    // which is "//4A"; the explicit length 3 keeps the zero byte in the string.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {std::string("\xFF\xFE\0", 3), "//4A"}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(toBase64(bytes), c.text);
        EXPECT_EQ(fromBase64(c.text), bytes) << c.text;
    }
    // In turn: a length that is not a multiple of four, padding before the end, too much padding,
    // a character outside the alphabet, and a character after padding.
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zm9v!A==", "Zg=a"})
        EXPECT_FALSE(fromBase64(bad)) << bad;
}

} // namespace
} // namespace orvello
