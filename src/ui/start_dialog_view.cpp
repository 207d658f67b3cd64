#include "ui/start_dialog_view.h"

#include "app/tform2.h"

#include <QCloseEvent>

namespace orvello::qt {

StartDialogView::StartDialogView(TForm2& form, EventBoundary& boundary)
    : form_(form), boundary_(boundary), controls_(boundary) {
    setWindowTitle(QStringLiteral("Orvello 0.7"));
    setFixedSize(TForm2::kWidth, TForm2::kHeight);
    for (ui::Control* c : form_.controls())
        controls_.bind(*c, this);
    sync();
}

// Closing the dialog before a language is chosen ends the program.
void StartDialogView::closeEvent(QCloseEvent* e) {
    e->accept();
    boundary_.run([this] { form_.FormClose(); });
}

void StartDialogView::reject() {
    close();
}

} // namespace orvello::qt
