/*
 * Joins the program's forms to Qt. DesktopUi hands the platform services to the desktop, builds
 * the forms on it and the views on the forms, and then gives the event boundary its callbacks.
 * From there the forms hold the state and afterEvent makes the windows follow it, showing the main
 * window or hiding the start dialog when their forms say so. The destructor keeps the window's
 * place for the next run.
 */
#include "ui/desktop_ui.h"

#include "platform/qt/services/qt_convert.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStringList>

namespace orvello::qt {

void setWindowFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    // 11 pixels on a screen of 96 dots per inch; larger on a denser screen.
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void setApplicationIdentity() {
    // The program's icon in every size it ships, for the title bar and the
    // task switcher; the desktop file name ties the windows to the menu entry.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/orvello-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("orvello"));
}

namespace {
// Written by the destructor and read back in afterEvent, so both must use the same keys.
const std::string kGeometryKey = "mainWindow/geometry";
const std::string kPanesKey = "mainWindow/panes";
} // namespace

// The generic locations carry no application name, so the program's own folder is added here. The
// first path is a file, the second a folder.
UserFiles UserFiles::ofThisUser() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/orvello/orvello.ini"),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/orvello")};
}

DesktopUi::DesktopUi(const QString& dataFolder, const UserFiles& userFiles)
    : desktop_(images_, fonts_, text_, fromQ(dataFolder)) {
    // With an empty settings path no QtSettings is made, and neither the desktop nor the dialogs
    // are given one.
    if (!userFiles.settings.isEmpty()) {
        settings_ = std::make_unique<QtSettings>(userFiles.settings);
        desktop_.withSettings(*settings_);
        dialogs_.setSettings(*settings_);
    }
    desktop_.withRecoveryFolder(fromQ(userFiles.recovery));
    desktop_.withDialogs(dialogs_)
        .withPrinter(printer_)
        .withPngEncoder(png_)
        .withDieEncoder(dies_)
        .withDieChooser(dieChooser_)
        .withSheetChooser(sheetChooser_)
        .withQuestions(questions_)
        .withToolkit("Qt " + std::string(qVersion()))
        .withScheduler(scheduler_)
        // exit(), not quit(): quit() would close the windows once more and
        // ask the unsaved-changes question a second time.
        .withEndProgram([] { QCoreApplication::exit(0); });
    // The order matters: the forms take a desktop that already has its services, the start dialog
    // takes the main form, and each view takes its form. The dialogs get their parent only now
    // because the main view did not exist before.
    mainWindowForm_ = std::make_unique<MainWindow>(desktop_);
    startDialogForm_ = std::make_unique<StartDialog>(*mainWindowForm_);
    mainView_ = std::make_unique<MainWindowView>(*mainWindowForm_, boundary_);
    startView_ = std::make_unique<StartDialogView>(*startDialogForm_, boundary_);
    dialogs_.setParent(mainView_.get());
    dieChooser_.setParent(mainView_.get());
    sheetChooser_.setParent(mainView_.get());
    questions_.setParent(mainView_.get());
    printer_.setParent(mainView_.get());
    boundary_.setAfterEvent([this] { afterEvent(); });
    // The language is asked for at each call rather than stored, so a change while the program
    // runs takes effect.
    boundary_.setLanguage([this] { return mainWindowForm_->englishUi == 1; });
    questions_.setLanguage([this] { return mainWindowForm_->englishUi == 1; });
    // The flag is set only if the translation was both found and installed, so followLanguage
    // never removes one that is not there.
    if (qtRussian_.load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        russianInstalled_ = QCoreApplication::installTranslator(&qtRussian_);
    boundary_.setMessageParent(mainView_.get());
    // Turns a field error into the widget to point at and the text to show. If the form has no
    // such control, the Field goes back as it was made, with neither filled in.
    boundary_.setFieldLocator([this](const FieldError& e) {
        EventBoundary::Field field;
        if (const ui::Control* control = mainWindowForm_->find(e.field())) {
            field.widget = mainView_->widgetFor(*control);
            field.message = toQ(mainWindowForm_->notANumberNote(e));
        }
        return field;
    });
}

DesktopUi::~DesktopUi() {
    // A main window that was never shown has no place worth keeping; saving it would overwrite the
    // one from an earlier run.
    if (!mainWindowShown_) return;
    // The geometry is binary, so it is stored as base64 text.
    desktop_.settings().setText(kGeometryKey, mainView_->saveGeometry().toBase64().toStdString());
    // Only a division the user made: the pages' own width differs by
    // language and font.
    if (mainView_->panesMoved())
        desktop_.settings().setText(kPanesKey,
                                    mainView_->panes()->saveState().toBase64().toStdString());
}

void DesktopUi::start(const QString& design) {
    // The design is handed over before any window is shown; the form opens it later. Startup
    // failures are gathered into one message, which must be closed before the start dialog
    // appears.
    mainWindowForm_->openWhenShown(fromQ(design));
    if (!mainWindowForm_->startupFailures().empty()) {
        QStringList lines;
        for (const auto& failure : mainWindowForm_->startupFailures())
            lines << toQ(failure);
        QMessageBox::critical(nullptr, QStringLiteral("Orvello 0.7"), lines.join('\n'));
    }
    startView_->show();
}

void DesktopUi::followLanguage() {
    // Takes Qt's own Russian texts away once the interface is English; clearing the flag makes
    // this happen only once.
    if (russianInstalled_ && mainWindowForm_->englishUi == 1) {
        QCoreApplication::removeTranslator(&qtRussian_);
        russianInstalled_ = false;
    }
}

void DesktopUi::markFieldWithoutNumber() {
    QWidget* field = nullptr;
    // If no control is found, field stays null, and the code below then clears the old mark
    // without setting another.
    if (const ui::Control* control = mainWindowForm_->find(mainWindowForm_->fieldWithoutNumber()))
        field = mainView_->widgetFor(*control);
    // This runs after events, so an unchanged mark is left alone rather than styled again.
    if (field == markedField_) return;
    if (markedField_) markedField_->setStyleSheet({});
    // The text colour is set along with the background, or a theme with light text would be hard
    // to read on the pale red.
    if (field != nullptr) field->setStyleSheet(QStringLiteral("background: #ffd8d8; color: black"));
    markedField_ = field;
}

void DesktopUi::afterEvent() {
    followLanguage();
    markFieldWithoutNumber();
    mainView_->sync();
    startView_->sync();
    if (mainWindowForm_->visible() && !mainView_->isVisible()) {
        // restoreGeometry() itself moves a window that would be off every screen.
        if (!mainWindowShown_) {
            // An empty text decodes to an empty array, which restoreGeometry turns down, leaving
            // the window's default place.
            const auto kept = [this](const std::string& key) {
                return QByteArray::fromBase64(
                    QByteArray::fromStdString(desktop_.settings().text(key)));
            };
            mainView_->restoreGeometry(kept(kGeometryKey));
            mainView_->restorePanes(kept(kPanesKey));
        }
        // Keeps later showings from undoing a move the user made in this run, and tells the
        // destructor there is a place to save.
        mainWindowShown_ = true;
        mainView_->show();
    }
    // Comes after the main window is shown, so the screen is not left without a window when one
    // replaces the other.
    if (!startDialogForm_->visible() && startView_->isVisible()) startView_->hide();
}

} // namespace orvello::qt
