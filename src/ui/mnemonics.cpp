/*
 * Chooses Alt letters and writes them into captions. The picker stores taken letters in lower
 * case, and markedCaption compares in lower case too, so a picked letter is found again in either
 * case.
 */
#include "ui/mnemonics.h"

#include "platform/controls/button_controls.h"
#include "platform/controls/value_controls.h"

namespace orvello::qt {

MnemonicPicker::MnemonicPicker(const QString& taken) : taken_(taken.toLower()) {}

QChar MnemonicPicker::pick(const QString& caption) {
    for (const QChar c : caption) {
        const QChar letter = c.toLower();
        if (!letter.isLetter() || taken_.contains(letter)) continue;
        taken_ += letter;
        return letter;
    }
    return {};
}

std::string buttonCaption(ui::Control& control) {
    if (const auto* button = ui::controlAs<ui::Button>(control)) return button->caption();
    if (const auto* check = ui::controlAs<ui::CheckBox>(control)) return check->caption();
    return {};
}

QString markedCaption(const QString& caption, QChar letter) {
    QString shown = caption;
    // Doubling comes before the marker goes in, or the marker would be doubled too: "R&D" with 'd'
    // becomes "R&&D", then "R&&&D".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (letter.isNull()) return shown;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i].toLower() == letter) return shown.insert(i, QLatin1Char('&'));
    return shown;
}

} // namespace orvello::qt
