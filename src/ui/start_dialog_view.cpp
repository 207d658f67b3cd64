#include "ui/start_dialog_view.h"

#include "app/start_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>

namespace orvello::qt {

StartDialogView::StartDialogView(StartDialog& form, EventBoundary& boundary)
    : form_(form), boundary_(boundary), controls_(boundary) {
    setWindowTitle(QStringLiteral("Orvello 0.7"));
    setFixedSize(StartDialog::kWidth, StartDialog::kHeight);
    for (ui::Control* c : form_.controls())
        controls_.bind(*c, this);
    sync();
    widgetFor(form_.englishChosenLast() ? form_.continueEnglishButton : form_.continueRussianButton)
        ->setFocus();
}

// Enter continues in the language of the button that has the focus.
void StartDialogView::keyPressEvent(QKeyEvent* e) {
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (button != nullptr && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Closing the dialog before a language is chosen ends the program.
void StartDialogView::closeEvent(QCloseEvent* e) {
    e->accept();
    boundary_.run([this] { form_.onStartDialogClosed(); });
}

void StartDialogView::reject() {
    close();
}

} // namespace orvello::qt
