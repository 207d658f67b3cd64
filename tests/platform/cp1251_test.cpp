/*
 * Checks conversion between UTF-8 and Windows-1251 in both directions, including characters the
 * code page lacks.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

TEST(Cp1251, CyrillicRoundTripsOneBytePerLetter) {
    const std::string bytes = toCp1251("Печать №1");
    // Six letters, a space, the number sign and a digit: nine bytes, against 17 in UTF-8.
    EXPECT_EQ(bytes.size(), 9u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCF);
    EXPECT_EQ(fromCp1251(bytes), "Печать №1");
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(toCp1251("a\u4e2db"), "a?b");
    EXPECT_EQ(cp1251ToUnicode(0x95), U'\u2022');
    EXPECT_EQ(cp1251ToUnicode(0x98), U'\uFFFD');
    EXPECT_FALSE(inCp1251("ҚАЗАҚСТАН"));
    EXPECT_TRUE(inCp1251("№ 12 «ПЕЧАТЬ»"));
}

TEST(Cp1251, EveryByteMakesTheRoundTrip) {
    std::string bytes;
    // Includes 0x98, which must survive although cp1251ToUnicode gives U+FFFD for it.
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    EXPECT_EQ(toCp1251(fromCp1251(bytes)), bytes);
}

} // namespace
} // namespace orvello
