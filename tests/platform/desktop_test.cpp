/*
 * Builds a Desktop from images, fonts and a text engine alone and checks that the services left
 * out answer with a refusal or do nothing, except PNG output, which throws UserError.
 */
#include "platform/desktop.h"
#include "platform/user_error.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

TEST(Desktop, ServicesNotProvidedStandInHarmlessly) {
    testing::MemoryImages images;
    testing::ListedFonts fonts;
    testing::BoxTextEngine text;
    Desktop desktop(images, fonts, text);
    EXPECT_FALSE(desktop.dialogs().openFile("x|*.x"));
    EXPECT_FALSE(desktop.printer().print(
        Bitmap(2, 2), {0, 0, 2, 2}, [](const PrintPage&) { return Rect{}; }, false));
    EXPECT_FALSE(desktop.printer().calibrate({}, false));
    EXPECT_THROW((void)desktop.png().transparentPng(Bitmap(2, 2), 2, 1000), UserError);
    // Without a handler this must simply return; withEndProgram below supplies one.
    desktop.endProgram();
    int ended = 0;
    desktop.withEndProgram([&] { ++ended; }).endProgram();
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace orvello
