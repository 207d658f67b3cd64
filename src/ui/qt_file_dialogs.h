#pragma once

#include "platform/file_dialogs.h"
#include "platform/settings.h"

#include <QString>

class QWidget;

namespace orvello::qt {

// Qt's file dialogs over the main window. Each kind of file opens where a
// file of its kind was last chosen, this run or an earlier one.
class QtFileDialogs : public FileDialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    // Where the folders are kept; for this run only until set.
    void setSettings(Settings& settings) { settings_ = &settings; }
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<ChosenFile> saveFile(const std::string& filter,
                                       const std::string& suggested) override;

private:
    [[nodiscard]] QString lastFolder(const std::string& filter) const;
    void chose(const std::string& filter, const QString& name);

    RunSettings runSettings_;
    Settings* settings_ = &runSettings_;
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
