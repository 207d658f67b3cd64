#pragma once

#include "ui/widget_sync.h"

#include <QWidget>
#include <vector>

namespace orvello {
class MainWindow;
}

namespace orvello::qt {

// How much the window's font has grown over the one the pages were first
// drawn for: fields keep their share of the text they hold.
double fontGrowth(const QFont& font);

// The widget property that marks a field as taking the width the pages
// are given beyond what they need (the lines' texts).
inline constexpr const char* kTakesSpareWidth = "takesSpareWidth";

// Lays out the widgets each page holds in grids that follow the font and
// the language: a page in a few sections, each section a grid in the
// arrangement its controls have always had. Widgets the window placed
// elsewhere (the preview) are left alone.
void layOutPages(const MainWindow& form, const ViewSync& widgets,
                 const std::vector<QWidget*>& pages);

} // namespace orvello::qt
