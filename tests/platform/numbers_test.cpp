/*
 * Checks how decimals and integers are written and read as text, and how halves are rounded. The
 * decimal separator is a setting shared by the whole process, so the text tests run in a fixture
 * that sets it to a comma.
 */
#include "platform/numbers.h"
#include "platform/user_error.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(','); }
    // Puts the comma back after NumtextFollowsADotLocale, so that its dot does not reach later
    // tests.
    void TearDown() override { setDecimalSeparator(','); }
};

TEST_F(CommaLocale, NumtextWritesShortestFormWithTheSeparator) {
    // At most 15 significant digits are written, so 0.30000000000000004 becomes "0,3" and a third
    // ends after fifteen threes. Minus zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0,1"},   {19.1, "19,1"},
        {100, "100"},   {0.30000000000000004, "0,3"},
        {1e-5, "1E-5"}, {1.0 / 3, "0,333333333333333"},
        {-0.5, "-0,5"}, {1e20, "1E20"},
        {0, "0"},       {-0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDecimal(c.value), c.text) << c.value;
}

TEST_F(CommaLocale, NumtextFollowsADotLocale) {
    setDecimalSeparator('.');
    EXPECT_EQ(formatDecimal(19.1), "19.1");
}

TEST_F(CommaLocale, NumReadsEitherSeparatorSignsExponentsAndBlanks) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0,25", 0.25},   {"0.25", 0.25}, {" -12 ", -12}, {"+3", 3},    {"1E3", 1000},
        {"2,5e-1", 0.25}, {"5,", 5},      {",5", 0.5},    {"400", 400},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parseDecimal(c.text), c.value) << c.text;
}

TEST_F(CommaLocale, NumRejectsWhatIsNotANumberWithTheToolkitMessage) {
    // Each text must be refused as a whole: "1e" and "1 2" begin with a number but are not cut
    // down to it.
    for (const char* text : {"", "-", "abc", "1,2,3", "1e", "1 2", ","}) {
        try {
            parseDecimal(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST_F(CommaLocale, NumIntAcceptsOnlyWholeNumbersWithin32Bits) {
    EXPECT_EQ(parseInteger("-15"), -15);
    EXPECT_EQ(parseInteger(" 360"), 360);
    // The last text is a whole number but exceeds 32 bits, and gets the same message as the
    // others.
    for (const char* text : {"", "-", "1,5", "x", "99999999999"}) {
        try {
            parseInteger(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid integer value");
        }
    }
    EXPECT_EQ(parseIntegerOr("abc", 7), 7);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    // A result too large for 32 bits stops at the largest value instead of wrapping.
    EXPECT_EQ(roundHalfEven(1e12), INT32_MAX);
}

} // namespace
} // namespace orvello
