#pragma once

#include "design/lines.h"
#include "platform/controls/control.h"
#include "platform/controls/value_controls.h"

namespace orvello {

// Tab pages of the main window, in tab order.
enum class Page : int {
    RingLines = 0,
    RingParams = 1,
    Centre = 2,
    Shape = 3,
    Create = 4,
};
// The page's tab index: +Page::Create.
constexpr int operator+(Page page) {
    return static_cast<int>(page);
}

inline constexpr int kClientWidth = 504;
inline constexpr int kClientHeight = 338;
inline constexpr int kBannerHeight = 89;
inline constexpr int kStatusHeight = 19;

// Group indices of the button groups.
inline constexpr int kShapeToolGroup = 1;
inline constexpr int kChordBiasGroup = 2;

constexpr ui::Place at(Page page, int left, int top, int width, int height) {
    return {+page, left, top, width, height};
}
constexpr ui::Place onWindow(int left, int top, int width, int height) {
    return {ui::Place::kOnWindow, left, top, width, height};
}

// A font size spin: 30 points at start, within the sizes a line is drawn in.
inline ui::SpinEdit fontSize(ui::ControlRegistry* owner, const char* name, ui::Place place) {
    return {owner, name, place, kMinFontSize, kMaxFontSize, 30};
}

} // namespace orvello
