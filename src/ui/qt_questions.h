#pragma once

#include "platform/questions.h"

class QWidget;

namespace orvello::qt {

// The questions as message boxes over the main window.
class QtQuestions : public Questions {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    SaveAnswer saveChanges(const std::string& question) override;
    bool replaceFile(const std::string& question) override;
    bool restoreWork(const std::string& question) override;
    void showHelp(const std::string& title, const std::string& text) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
