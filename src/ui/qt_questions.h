#pragma once

#include "platform/questions.h"

#include <functional>

class QWidget;

namespace orvello::qt {

// The questions as message boxes over the main window.
class QtQuestions : public Questions {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    // Whether the window speaks English; Russian otherwise.
    void setLanguage(std::function<bool()> english) { english_ = std::move(english); }
    SaveAnswer saveChanges(const std::string& question) override;
    bool replaceFile(const std::string& question) override;
    bool saveWithLosses(const std::string& question) override;
    bool restoreWork(const std::string& question) override;
    void showHelp(const std::string& title, const std::string& text) override;

private:
    QWidget* parent_ = nullptr;
    std::function<bool()> english_;
};

} // namespace orvello::qt
