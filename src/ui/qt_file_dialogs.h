#pragma once

#include "platform/file_dialogs.h"

class QWidget;

namespace orvello::qt {

// Qt's file dialogs over the main window.
class QtFileDialogs : public FileDialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<ChosenFile> saveFile(const std::string& filter) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
