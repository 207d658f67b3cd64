/*
 * JSON orders are read into a SealOrder and checked field by field, first for values and defaults,
 * then for refusals. Whatever is wrong, from broken JSON to a single bad entry, surfaces as an
 * InputError naming the place, with "order" standing for the document as a whole.
 */
#include "app/seal_order.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

// The reader gets a view of the string's bytes, which needs to last only for this call.
SealOrder orderOf(const std::string& json) {
    return readSealOrder({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()});
}

TEST(SealOrder, ReadsWhatTheConstructorPageSends) {
    const SealOrder o = orderOf(R"({
        "rings": [{"upper": "ООО «РОМАШКА»", "lower": "* МОСКВА *"}, {"upper": "ИНН"}],
        "centre": ["ОГРН 1027700132195"], "outline": "hexagon", "sizeMm": 45, "frame": 0,
        "ink": "#1F3f9a", "emblem": {"name": "logo.png", "data": "iVBORw0K"}})");
    EXPECT_EQ(o.rings[0].upper, "ООО «РОМАШКА»");
    EXPECT_EQ(o.rings[0].lower, "* МОСКВА *");
    EXPECT_EQ(o.rings[1].upper, "ИНН");
    EXPECT_EQ(o.rings[1].lower, "");
    EXPECT_EQ(o.centre[0], "ОГРН 1027700132195");
    EXPECT_EQ(o.outline, SealOrder::Outline::Hexagon);
    EXPECT_EQ(o.sizeMm, 45);
    EXPECT_EQ(o.frame, 0);
    EXPECT_EQ(o.ink, 0x9A3F1Fu); // 0x00BBGGRR
    EXPECT_TRUE(o.emblem);
    EXPECT_EQ(o.emblemName, "logo.png");
    // Eight base64 characters without padding carry 8 * 6 / 8 = 6 bytes.
    EXPECT_EQ(o.emblemBytes.size(), 6u);

    const SealOrder plain = orderOf("{}");
    EXPECT_EQ(plain.outline, SealOrder::Outline::Circle);
    EXPECT_EQ(plain.sizeMm, 40);
    // An emblem is wanted even when no picture was sent; only an explicit false turns it off.
    EXPECT_TRUE(plain.emblem);
    EXPECT_TRUE(plain.emblemBytes.empty());
    EXPECT_FALSE(orderOf(R"({"emblem": false})").emblem);
}

// List positions in field names count from 1, unlike the indices in code: "centre[2]" is the 7 in
// second place, and "rings[1].upper" belongs to the first ring.
TEST(SealOrder, RefusesNamingTheField) {
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {"not json", "order"},
        {"[1, 2]", "order"},
        {R"({"rings": {"upper": "x"}})", "rings"},
        {R"({"rings": [{}, {}, {}, {}]})", "rings"},
        {R"({"rings": [{"upper": 5}]})", "rings[1].upper"},
        {R"({"rings": ["x"]})", "rings[1]"},
        {R"({"centre": ["a", 7]})", "centre[2]"},
        {R"({"outline": "star"})", "outline"},
        {R"({"sizeMm": 5})", "sizeMm"},
        {R"({"sizeMm": 40.5})", "sizeMm"},
        {R"({"frame": 9})", "frame"},
        {R"({"ink": "red"})", "ink"},
        {R"({"layout": "fancy"})", "layout"},
        {R"({"emblem": "yes"})", "emblem"},
        {R"({"emblem": {"name": "a.png", "data": "not base64!"}})", "emblem.data"},
    };
    for (const auto& c : cases) {
        try {
            orderOf(c.json);
            ADD_FAILURE() << c.json << " was taken";
        } catch (const InputError& e) {
            EXPECT_EQ(e.field(), c.field) << c.json << ": " << e.what();
        }
    }
    // The length limit is checked by the kind of error alone, so this case stays out of the table.
    const std::string tooLong = R"({"rings": [{"upper": ")" + std::string(2000, 'A') + R"("}]})";
    EXPECT_THROW(orderOf(tooLong), InputError);
}

} // namespace
} // namespace orvello
