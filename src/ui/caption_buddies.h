#pragma once

#include "platform/controls/control.h"
#include "ui/widget_sync.h"

#include <vector>

namespace orvello::qt {

// Makes each caption of the pages the buddy of the control it names, as
// the page is drawn: the nearer of the first control to its right on its
// row and the first below it. A screen reader then reads the caption with the field.
void linkCaptions(const std::vector<ui::Control*>& controls, const ViewSync& view);

} // namespace orvello::qt
