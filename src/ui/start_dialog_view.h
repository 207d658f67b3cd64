/*
 * Shows the start dialog's form through widgets bound to its controls. The constructor binds and
 * syncs them, sync() carries later changes of the form over, and closing reports to the form
 * through the event boundary.
 */
#pragma once

#include "ui/widget_sync.h"

#include <QDialog>

namespace orvello {
class StartDialog;
}

namespace orvello::qt {

// The start dialog with its two notices and language buttons.
class StartDialogView : public QDialog {
    Q_OBJECT
public:
    StartDialogView(StartDialog& form, EventBoundary& boundary);
    void sync() { controls_.syncAll(); }
    [[nodiscard]] QWidget* widgetFor(const ui::Control& control) const {
        return controls_.widgetFor(control);
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Escape arrives here; plain QDialog::reject() would hide the dialog without a close event.
    void reject() override;

private:
    StartDialog& form_;
    EventBoundary& boundary_;
    ViewSync controls_;
};

} // namespace orvello::qt
