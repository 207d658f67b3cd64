/*
 * Asks the program's questions in modal message boxes and turns the button pressed into a plain
 * answer. The yes-or-no questions share one helper and differ only in the button Enter presses: No
 * for replaceFile() and saveWithLosses(), Yes for restoreWork().
 */
#include "ui/qt_questions.h"

#include "platform/qt/services/qt_convert.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace orvello::qt {

SaveAnswer QtQuestions::saveChanges(const std::string& question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvello"), toQ(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    // The toolkit's own word, "Отклонить", says nothing of the design.
    const bool english = english_ && english_();
    box.button(QMessageBox::Discard)
        ->setText(english ? QStringLiteral("Don't Save") : QStringLiteral("Не сохранять"));
    box.exec();
    // Escape and the window's close button count as Cancel, the box's escape button, so neither
    // saves nor discards.
    const auto answer = box.standardButton(box.clickedButton());
    if (answer == QMessageBox::Save) return SaveAnswer::Save;
    if (answer == QMessageBox::Discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

namespace {
// The preset only picks the button Enter presses; closing the box answers No whichever it is.
bool yesOrNo(QWidget* parent, const std::string& question, QMessageBox::StandardButton preset) {
    return QMessageBox::question(parent, QStringLiteral("Orvello"), toQ(question),
                                 QMessageBox::Yes | QMessageBox::No, preset) == QMessageBox::Yes;
}
} // namespace

bool QtQuestions::replaceFile(const std::string& question) {
    return yesOrNo(parent_, question, QMessageBox::No);
}

bool QtQuestions::saveWithLosses(const std::string& question) {
    return yesOrNo(parent_, question, QMessageBox::No);
}

bool QtQuestions::restoreWork(const std::string& question) {
    return yesOrNo(parent_, question, QMessageBox::Yes);
}

void QtQuestions::showHelp(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, toQ(title), toQ(text), QMessageBox::Close, parent_);
    // Left to guess, Qt would read text with tags in it as HTML.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace orvello::qt
