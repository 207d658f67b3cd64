/*
 * Shows Qt's open and save dialogs with the filter rewritten in Qt's form, and returns the chosen
 * name, or nothing when the user cancels.
 */
#include "platform/qt/view/qt_file_dialogs.h"

#include "platform/qt/services/qt_convert.h"

#include <QFileDialog>
#include <QStringList>

namespace orvello::qt {

namespace {

// "Description|*.ext|Other|*.x" as Qt writes it: "Description (*.ext);;Other (*.x)".
QString qtFilter(const std::string& filter) {
    const QStringList parts = toQ(filter).split('|');
    QStringList entries;
    // Parts are taken in pairs, so a description without a pattern is dropped: "A|*.a|B" gives
    // just "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + ')';
    return entries.join(QStringLiteral(";;"));
}

std::optional<std::string> chosen(const QString& name) {
    // Qt returns an empty name on cancel.
    if (name.isEmpty()) return std::nullopt;
    return fromQ(name);
}

} // namespace

std::optional<std::string> QtFileDialogs::openFile(const std::string& filter) {
    return chosen(QFileDialog::getOpenFileName(parent_, {}, {}, qtFilter(filter)));
}

std::optional<std::string> QtFileDialogs::saveFile(const std::string& filter) {
    return chosen(QFileDialog::getSaveFileName(parent_, {}, {}, qtFilter(filter)));
}

} // namespace orvello::qt
