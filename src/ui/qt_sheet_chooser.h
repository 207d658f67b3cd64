#pragma once

#include "platform/sheet_chooser.h"

class QWidget;

namespace orvello::qt {

// The production sheet's designs and options in a dialog over the main
// window: the open design and design files added to it, the sheet, copies,
// gap, cut outlines and the dies' options.
class QtSheetChooser : public SheetChooser {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<SheetRequest> choose(const SheetRequest& offered, const std::string& openDesign,
                                       bool english) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
