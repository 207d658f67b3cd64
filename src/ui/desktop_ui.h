#pragma once

#include "app/main_window.h"
#include "app/start_dialog.h"
#include "platform/desktop.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_png_encoder.h"
#include "platform/qt/services/qt_settings.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"
#include "ui/dialog_printer.h"
#include "ui/main_window_view.h"
#include "ui/qt_die_chooser.h"
#include "ui/qt_file_dialogs.h"
#include "ui/qt_questions.h"
#include "ui/qt_scheduler.h"
#include "ui/qt_sheet_chooser.h"
#include "ui/start_dialog_view.h"
#include "ui/widget_sync.h"

#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <memory>

namespace orvello::qt {

// The windows' own font, the same on every machine.
void setWindowFont();
// The program's icon and desktop file name, for the window system.
void setApplicationIdentity();

// Where the program keeps what outlives a run; an empty name keeps nothing.
struct UserFiles {
    QString settings;
    QString recovery; // the folder of the windows' recovery copies
    // ~/.config/orvello/orvello.ini and ~/.local/share/orvello/.
    static UserFiles ofThisUser();
};

// The whole program on Qt: both forms and their windows.
class DesktopUi {
public:
    explicit DesktopUi(const QString& dataFolder = defaultDataFolder(),
                       const UserFiles& userFiles = {});
    DesktopUi(const DesktopUi&) = delete;
    DesktopUi& operator=(const DesktopUi&) = delete;
    ~DesktopUi();

    // Reports start-up failures once, then shows the start dialog; the
    // design named opens once a language is chosen.
    void start(const QString& design = {});

    MainWindow& mainWindowForm() { return *mainWindowForm_; }
    StartDialog& startDialogForm() { return *startDialogForm_; }
    MainWindowView& mainWindow() { return *mainView_; }
    StartDialogView& startDialog() { return *startView_; }
    [[nodiscard]] const EventBoundary& boundary() const { return boundary_; }

private:
    void afterEvent();
    // The toolkit's own texts (dialog buttons, file dialogs) in the window's
    // language: Russian from the start, dropped when English is chosen.
    void followLanguage();
    // The field that holds no number yet, which keeps the seal from being
    // drawn again, is shown tinted.
    void markFieldWithoutNumber();

    QtImageReader images_;
    QtFontCatalog fonts_;
    QtTextEngine text_;
    QtPngEncoder png_;
    QtFileDialogs dialogs_;
    QtDieChooser dieChooser_;
    QtSheetChooser sheetChooser_;
    QtDieEncoder dies_;
    QtQuestions questions_;
    DialogPrinter printer_;
    Desktop desktop_;
    EventBoundary boundary_;
    QtScheduler scheduler_{boundary_};
    std::unique_ptr<QtSettings> settings_;
    bool mainWindowShown_ = false;
    QPointer<QWidget> markedField_;
    QTranslator qtRussian_;
    bool russianInstalled_ = false;
    std::unique_ptr<MainWindow> mainWindowForm_;
    std::unique_ptr<StartDialog> startDialogForm_;
    std::unique_ptr<MainWindowView> mainView_;
    std::unique_ptr<StartDialogView> startView_;
};

} // namespace orvello::qt
