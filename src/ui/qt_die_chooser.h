#pragma once

#include "platform/die_encoder.h"

class QWidget;

namespace orvello::qt {

// The die's options in a small dialog over the main window: resolution,
// mirror, negative, margin, and one bit or grey for PNG.
class QtDieChooser : public DieChooser {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<DieOptions> choose(const DieOptions& offered, bool english) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
