#include "ui/qt_file_dialogs.h"

#include "platform/qt/services/qt_convert.h"

#include <QFileDialog>
#include <QStringList>
#include <algorithm>

namespace orvello::qt {

namespace {

// "Description|*.ext|Other|*.x" as Qt writes it: "Description (*.ext);;Other (*.x)".
QString qtFilter(const std::string& filter) {
    const QStringList parts = toQ(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + ')';
    return entries.join(QStringLiteral(";;"));
}

std::optional<std::string> chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return fromQ(name);
}

} // namespace

std::optional<std::string> QtFileDialogs::openFile(const std::string& filter) {
    return chosen(QFileDialog::getOpenFileName(parent_, {}, {}, qtFilter(filter)));
}

std::optional<ChosenFile> QtFileDialogs::saveFile(const std::string& filter) {
    const QString filters = qtFilter(filter);
    QString selected;
    const auto name = chosen(QFileDialog::getSaveFileName(parent_, {}, {}, filters, &selected));
    if (!name) return std::nullopt;
    const auto index = filters.split(QStringLiteral(";;")).indexOf(selected);
    return ChosenFile{*name, static_cast<int>(std::max<qsizetype>(index, 0))};
}

} // namespace orvello::qt
