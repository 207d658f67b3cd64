#include "ui/start_dialog_view.h"

#include "app/start_dialog.h"

#include <QCloseEvent>

namespace orvello::qt {

StartDialogView::StartDialogView(StartDialog& form, EventBoundary& boundary)
    : form_(form), boundary_(boundary), controls_(boundary) {
    setWindowTitle(QStringLiteral("Orvello 0.7"));
    setFixedSize(StartDialog::kWidth, StartDialog::kHeight);
    for (ui::Control* c : form_.controls())
        controls_.bind(*c, this);
    sync();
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
