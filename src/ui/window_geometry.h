#pragma once

#include <QString>
#include <QWidget>

namespace orvello::qt {

// The main window's size and place, kept from one run to the next in an
// ini file; with no file, every run starts at the window's own size.
class WindowGeometryStore {
public:
    explicit WindowGeometryStore(QString file) : file_(std::move(file)) {}

    // The size and place the window had when last closed, if any is kept
    // and it still fits on a screen.
    void restore(QWidget& window) const;
    void save(const QWidget& window) const;

    // Where a user's settings live: ~/.config/orvello/orvello.ini.
    static QString userFile();

private:
    QString file_;
};

} // namespace orvello::qt
