// orvello-render run as a user runs it: a separate process, no display.
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

int runRenderer(const std::string& args) {
    const std::string command =
        std::string("env -u DISPLAY -u QT_QPA_PLATFORM '") + ORVELLO_RENDER + "' " + args;
    return WEXITSTATUS(std::system(command.c_str()));
}

TEST(RenderCommand, WithoutADesignWritesTheStartDesignAsAWhite768Picture) {
    QTemporaryDir dir;
    const QString out = dir.filePath("seal.png");
    ASSERT_EQ(runRenderer("-o '" + out.toStdString() + "' 2>/dev/null"), 0);
    const QImage seal(out);
    ASSERT_EQ(seal.size(), QSize(768, 768));
    // Create whitens pixels 0..766; the last row and column are never drawn.
    for (int y = 0; y < 767; ++y)
        for (int x = 0; x < 767; ++x)
            ASSERT_EQ(seal.pixel(x, y) & 0xFFFFFFu, 0xFFFFFFu) << x << ',' << y;
}

TEST(RenderCommand, BadArgumentsAndUnwritableOutputsFail) {
    EXPECT_EQ(runRenderer("--help >/dev/null"), 0);
    EXPECT_EQ(runRenderer("2>/dev/null"), 2);
    EXPECT_EQ(runRenderer("-o /nonexistent-folder/seal.png 2>/dev/null"), 1);
}

} // namespace
