/*
 * Query parameters are turned into a render job, and the job's fields are compared with what was
 * asked. An empty query gives the plain PNG seal on standard output; bad parameters raise an
 * InputError that carries the name of the one to blame.
 */
#include "serve/render_query.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

// Taking a vector by value lets each test write its query as a braced list.
RenderJob jobOf(std::vector<QueryParameter> query) {
    return renderJobOf(query);
}

TEST(RenderQuery, AsksWhatOrvelloRenderIsAskedWithTheSameOptions) {
    const RenderJob seal = jobOf({});
    EXPECT_EQ(seal.format, RenderJob::Format::Png);
    EXPECT_EQ(seal.output, kStandardOutput);
    EXPECT_FALSE(seal.die);
    EXPECT_EQ(jobOf({{"format", "svg"}}).format, RenderJob::Format::Svg);
    EXPECT_TRUE(jobOf({{"finishing", "0"}}).noFinishing);
    EXPECT_FALSE(jobOf({{"finishing", "1"}}).noFinishing);

    const RenderJob die = jobOf({{"format", "pdf"},
                                 {"dpi", "1200"},
                                 {"mirror", "1"},
                                 {"margin", "2.5"},
                                 {"vector", "true"}});
    // The die settings are optional and must be present before they are read; vector belongs to
    // the job itself.
    ASSERT_TRUE(die.die);
    EXPECT_EQ(die.die->dpi, 1200);
    EXPECT_TRUE(die.die->mirror);
    EXPECT_FALSE(die.die->negative);
    EXPECT_DOUBLE_EQ(die.die->marginMm, 2.5);
    EXPECT_TRUE(die.vector);
    EXPECT_FALSE(jobOf({{"dpi", "600"}, {"mirror", "0"}}).die->mirror);
}

TEST(RenderQuery, RefusesNamingTheParameter) {
    const struct {
        std::vector<QueryParameter> query;
        const char* field;
    } cases[] = {
        {{{"bogus", "1"}}, "bogus"},
        {{{"save", "/tmp/x"}}, "save"},
        {{{"dpi", "abc"}}, "dpi"},
        {{{"dpi", "10"}}, "dpi"},
        {{{"dpi", "9999"}}, "dpi"},
        // A value never becomes an option of its own.
        {{{"dpi", "--sheet"}}, "dpi"},
        {{{"format", "gif"}}, "format"},
        {{{"mirror", "yes"}}, "mirror"},
        {{{"margin", "-1"}}, "margin"},
        {{{"dpi", "600"}, {"margin", "60"}}, "margin"},
        {{{"dpi", "600"}, {"shoulder", "9"}}, "shoulder"},
        {{{"format", "svg"}, {"dpi", "600"}, {"shoulder", "1"}}, "shoulder"},
    };
    // Where a query has several parameters, the field shows which one is at fault: a margin of 60
    // is blamed, not the valid dpi before it.
    for (const auto& c : cases) {
        try {
            jobOf(c.query);
            // Reached only if nothing was thrown.
            ADD_FAILURE() << c.query.front().name << "=" << c.query.front().value << " was taken";
        } catch (const InputError& e) {
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

} // namespace
} // namespace orvello
