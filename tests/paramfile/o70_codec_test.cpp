#include "paramfile/design_fixtures.h"
#include "paramfile/o70_codec.h"
#include "paramfile/outline_blocks.h"
#include "platform/cp1251.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace orvello {
namespace {

TEST(DesignFileCodec, AnAllEmptyDesignIs3284Bytes) {
    EXPECT_EQ(writeDesign(emptyDesign()).size(), 3284u);
}

TEST(DesignFileCodec, EverySectionComesBackAsWritten) {
    const DesignFile d = fullDesign();
    const auto bytes = writeDesign(d);
    // 3290 + 6V + 6N + 2P plus the texts, a byte a letter in the file.
    std::size_t texts = 0;
    const auto bytesOf = [](const std::string& utf8) { return toCp1251(utf8).size(); };
    for (const auto& r : d.rings)
        texts += bytesOf(r.text[0]) + bytesOf(r.text[1]) + bytesOf(r.font[0]) + bytesOf(r.font[1]);
    for (const auto& c : d.centres)
        texts += bytesOf(c.text) + bytesOf(c.font);
    for (const auto& e : d.controls.edits)
        texts += bytesOf(e);
    texts += bytesOf(d.emblemFile) + bytesOf(d.framePictureFile);
    EXPECT_EQ(bytes.size(), 3290 + 6 * 5 + 6 * 13 + 2 * 2 + texts);
    EXPECT_EQ(readDesign(bytes), d);
}

TEST(DesignFileCodec, TextsKeepTheirLengthModulo256) {
    DesignFile d = emptyDesign();
    d.rings[0].text[0] = std::string(300, 'x');
    d.rings[0].text[0][43] = 'y';
    const auto bytes = writeDesign(d);
    EXPECT_EQ(bytes.size(), 3284u + 44);
    EXPECT_EQ(bytes[0], 44);
    EXPECT_EQ(readDesign(bytes).rings[0].text[0], std::string(43, 'x') + "y");
}

// The design's texts are UTF-8; the file holds them in Windows-1251, and
// every byte a file may hold comes back as it was.
TEST(DesignFileCodec, TextsAreWindows1251InTheFileAndUtf8InTheDesign) {
    DesignFile d = emptyDesign();
    d.rings[0].text[0] = "ПЕЧАТЬ №1";
    const auto bytes = writeDesign(d);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[1], 0xCF); // П
    EXPECT_EQ(readDesign(bytes).rings[0].text[0], "ПЕЧАТЬ №1");
    // Every byte a text in a file may hold comes back as it was.
    DesignFile high = emptyDesign();
    high.rings[0].text[0] = std::string(128, 'x');
    std::vector<std::uint8_t> file = writeDesign(high);
    for (int b = 0; b < 128; ++b)
        file[static_cast<std::size_t>(1 + b)] = static_cast<std::uint8_t>(0x80 + b);
    EXPECT_EQ(writeDesign(readDesign(file)), file);
}

TEST(DesignFileCodec, OnlyAFlagByteOfOneIsTrue) {
    DesignFile d = emptyDesign();
    d.rings[0].bold[0] = true;
    auto bytes = writeDesign(d);
    const std::size_t boldAt = 1 + 1 + 2; // empty text, empty font, size
    ASSERT_EQ(bytes[boldAt], 1);
    bytes[boldAt] = 2;
    EXPECT_FALSE(readDesign(bytes).rings[0].bold[0]);
}

TEST(DesignFileCodec, BlocksCarryTheLeadingPartAndAHalfInteger) {
    // V = 1: 32 bytes, the leading zero and elements 0..6.
    const IntBlock even = cutBlock(kVertexLeadingZeros, blockBytes(1), [](int i) { return i + 1; });
    EXPECT_EQ(even.whole, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(even.lowHalf);
    // V = 0: 30 bytes end with the low half of element 6.
    const IntBlock odd =
        cutBlock(kVertexLeadingZeros, blockBytes(0), [](int) { return 0x12345678; });
    EXPECT_EQ(odd.whole.size(), 7u);
    EXPECT_EQ(odd.lowHalf, 0x5678);
    std::array<std::int32_t, 10> target;
    target.fill(static_cast<std::int32_t>(0xAAAABBBB));
    applyBlock(odd, kVertexLeadingZeros, [&](int i) -> std::int32_t& { return target[i]; });
    EXPECT_EQ(target[5], 0x12345678);
    EXPECT_EQ(target[6], static_cast<std::int32_t>(0xAAAA5678)); // only the low half
    EXPECT_EQ(target[7], static_cast<std::int32_t>(0xAAAABBBB)); // past the block
    // The gap block starts with two zeros, then segment 0, 1, 2, ...
    const IntBlock gaps = cutBlock(kGapLeadingZeros, blockBytes(1), [](int i) { return i == 1; });
    EXPECT_EQ(gaps.whole, (std::vector<std::int32_t>{0, 0, 0, 1, 0, 0, 0, 0}));
}

// A file cut after `keep` bytes, and what the message must name.
struct Cut {
    const char* name;
    std::size_t keep;
    const char* says;
};

TEST(DesignFileCodec, AFileThatEndsEarlySaysWhere) {
    const DesignFile d = fullDesign();
    const auto bytes = writeDesign(d);
    std::size_t ringBytes = 50 * 41;
    for (const auto& r : d.rings)
        ringBytes += r.text[0].size() + r.text[1].size() + r.font[0].size() + r.font[1].size();
    const Cut cuts[] = {
        {"empty", 0, "ring line 1"},
        {"inside the first text", 5, "ring line 1"},
        {"after the ring lines", ringBytes, "centre line 1"},
        {"in the middle", bytes.size() / 2, "the "},
        {"before the view pixels", bytes.size() - 6, "the contour view"},
        {"one byte short", bytes.size() - 1, "the contour view"},
    };
    for (const Cut& c : cuts) {
        try {
            (void)readDesign(std::span(bytes).first(c.keep));
            ADD_FAILURE() << c.name;
        } catch (const DesignFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
    // Every shorter length is refused, none read past the end.
    for (std::size_t n = 0; n < bytes.size(); n += 7)
        EXPECT_THROW((void)readDesign(std::span(bytes).first(n)), DesignFileError) << n;
}

TEST(DesignFileCodec, CountsPastTheArraysAreRefused) {
    const struct {
        const char* name;
        void (*spoil)(DesignFile&);
        const char* says;
    } cases[] = {
        {"V = 1000", [](DesignFile& d) { d.variables.vertexCount = 1000; },
         "1000 outline vertices"},
        {"V = -1", [](DesignFile& d) { d.variables.vertexCount = -1; }, "-1 outline vertices"},
        {"N = 30001", [](DesignFile& d) { d.variables.traceLast = 30001; }, "30001"},
        {"N = -2", [](DesignFile& d) { d.variables.traceLast = -2; }, "-2"},
        {"P = 17690", [](DesignFile& d) { d.viewPixels.resize(17690); },
         "17690 contour view pixels"},
    };
    for (const auto& c : cases) {
        DesignFile d = emptyDesign();
        c.spoil(d);
        try {
            (void)readDesign(writeDesign(d));
            ADD_FAILURE() << c.name;
        } catch (const DesignFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    auto bytes = writeDesign(emptyDesign());
    const std::size_t field26 = 50 * 41 + 50 * 16 + 2 * 5 + 2 + 8 + 4 * 15 + 2 * 2;
    ASSERT_EQ(bytes[field26], 4);
    bytes[field26] = 5;
    EXPECT_THROW((void)readDesign(bytes), DesignFileError);
}

// Designs the program saved itself read and write back byte for byte.
TEST(DesignFileCodec, SavedDesignsWriteBackAsTheyWereRead) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORVELLO_TEST_DESIGNS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(writeDesign(readDesign(bytes)), bytes) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 3);
}

} // namespace
} // namespace orvello
