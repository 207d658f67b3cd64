/*
 * Shows the open and save dialogs and remembers a folder for each kind of file. One filter string
 * yields both the dialog's filter and the settings key; the key is read before the dialog opens
 * and written after a name is chosen. A cancelled dialog gives an empty name, which leaves the
 * remembered folder alone and returns nothing.
 */
#include "ui/qt_file_dialogs.h"

#include "platform/qt/services/qt_convert.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace orvello::qt {

namespace {

// "Description|*.ext|Other|*.x" as Qt writes it: "Description (*.ext);;Other (*.x)".
QString qtFilter(const std::string& filter) {
    const QStringList parts = toQ(filter).split('|');
    QStringList entries;
    // Descriptions and patterns come in pairs; a last part without a partner, such as the empty
    // one after a closing "|", is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + ')';
    return entries.join(QStringLiteral(";;"));
}

std::optional<std::string> chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return fromQ(name);
}

// The kind of file a filter asks for, whatever the language of its
// descriptions, by the first pattern of each type: "folders/bmp" (pictures),
// "folders/bmp-png", "folders/o70".
std::string folderKey(const std::string& filter) {
    const QStringList parts = toQ(filter).split('|');
    QStringList kinds;
    // "A|*.bmp *.jpg|B|*.PNG" takes "*.bmp" and "*.PNG", giving "folders/bmp-png".
    for (qsizetype i = 1; i < parts.size(); i += 2)
        kinds << parts[i].section(' ', 0, 0).remove(QStringLiteral("*.")).toLower();
    return "folders/" + fromQ(kinds.join('-'));
}

} // namespace

QString QtFileDialogs::lastFolder(const std::string& filter) const {
    return toQ(settings_->text(folderKey(filter)));
}

void QtFileDialogs::chose(const std::string& filter, const QString& name) {
    if (!name.isEmpty())
        settings_->setText(folderKey(filter), fromQ(QFileInfo(name).absolutePath()));
}

std::optional<std::string> QtFileDialogs::openFile(const std::string& filter) {
    const QString name =
        QFileDialog::getOpenFileName(parent_, {}, lastFolder(filter), qtFilter(filter));
    chose(filter, name);
    return chosen(name);
}

std::optional<ChosenFile> QtFileDialogs::saveFile(const std::string& filter,
                                                  const std::string& suggested) {
    const QString filters = qtFilter(filter);
    QString selected;
    // A suggested name takes the place of the remembered folder as the starting point.
    const QString picked = QFileDialog::getSaveFileName(
        parent_, {}, suggested.empty() ? lastFolder(filter) : toQ(suggested), filters, &selected);
    chose(filter, picked);
    const auto name = chosen(picked);
    if (!name) return std::nullopt;
    // The chosen type is found by its text among the entries, counted from 0; if none matches, -1
    // becomes 0, the first type.
    const auto index = filters.split(QStringLiteral(";;")).indexOf(selected);
    return ChosenFile{*name, static_cast<int>(std::max<qsizetype>(index, 0))};
}

} // namespace orvello::qt
