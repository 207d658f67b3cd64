#pragma once

#include "platform/controls/control.h"

#include <QChar>
#include <QString>
#include <string>

namespace orvello::qt {

// Gives captions that share the keyboard (the menu bar, the page tabs and
// the page in sight) their Alt letters: each the first letter of its
// caption that no caption before it took, so no two answer the same key.
class MnemonicPicker {
public:
    // `taken`: letters already answering Alt, in any case.
    explicit MnemonicPicker(const QString& taken = {});

    // The caption's letter, in lower case; none when every letter in it is
    // taken.
    QChar pick(const QString& caption);

private:
    QString taken_;
};

// The caption of a button or check box; empty for other controls.
std::string buttonCaption(ui::Control& control);

// The caption as a widget shows it: "&" before the first `letter` in it,
// in either case, and its own "&" doubled.
QString markedCaption(const QString& caption, QChar letter);

} // namespace orvello::qt
