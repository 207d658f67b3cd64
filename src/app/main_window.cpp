/*
 * Brings the window from construction to a hidden, fully set up state, then shows it and closes
 * it. The constructor connects the handlers, fills the design and the page fields with start
 * values, and only then records the baselines that New, the unsaved-changes check and undo compare
 * with or return to. Work that asks the user something or draws the first seal is queued when the
 * window is shown. Menu clicks go to this window or to the create page, while each page connects
 * its own controls. Closing runs through one path, which the Exit item shares.
 */
#include "app/main_window.h"

#include "app/help_text.h"
#include "app/start_dialog.h"
#include "design/font_list.h"
#include "platform/numbers.h"
#include "platform/raster.h"
#include "platform/user_error.h"

#include <memory>
#include <utility>

namespace orvello {

// The members built here take `desktop`, not `desktop_`: members are initialised in the order of
// their declaration, and `desktop_` is declared after them, so it would not be bound yet.
MainWindow::MainWindow(Desktop& desktop)
    : recentDesigns(desktop.settings()), glyphs(desktop.text()), desktop_(desktop) {
    // These items must exist before bindHandlers, which loops over them. Names count from 1 and
    // indexes from 0: recentDesign1Action opens design 0.
    for (std::size_t i = 1; i <= RecentDesigns::kMost; ++i)
        recentDesignActions.push_back(std::make_unique<ui::MenuItem>(
            this, "recentDesign" + std::to_string(i) + "Action", ""));
    bindHandlers();
    // The two title banners are pictures of the window itself.
    startupStep([this] { bannerImage.picture() = desktop_.pictures().load("banner-ru.bmp"); });
    startupStep([this] { englishBannerBitmap = desktop_.pictures().load("banner-en.bmp"); });
    initialiseDesign();
    // Taken after initialiseDesign, so that New brings back the filled-in start values and not an
    // empty design.
    startDesign_ = designFile();
    showRecentDesigns();
    markSaved();
    // The first state that later changes are measured against; taken any earlier, the start values
    // themselves would count as a change to undo.
    settled_ = designState();
    showHistory();
    markSealInputs();
}

template <class Step> void MainWindow::startupStep(Step&& step) {
    // Only a UserError is noted and passed over; any other exception leaves the constructor, and
    // no window is made.
    try {
        step();
    } catch (const UserError& e) {
        startupFailures_.emplace_back(e.russian()); // the window starts in Russian
    }
}

void MainWindow::initialiseDesign() {
    ShapePage& shape = shapePage;
    createPage.finishing.random.seedFromClock();
    // A missing picture is reported and start-up goes on: every later step
    // must still run, or the design would be left with zero sizes and
    // empty tables.
    startupStep([this] { centrePage.loadEmblem("rusgerb.bmp"); });
    design.lines.ringParamsTop = design.lines.ringLinesTop = 1;
    startupStep([&shape] { shape.loadFramePicture("r1.bmp"); });
    design.inkColour = kBlack;
    // The spin boxes hold the start sizes, and the design copies them, so the two agree from the
    // beginning.
    design.geometry.sealPx = static_cast<std::uint16_t>(shape.sealSizePxSpin.value());
    design.geometry.sealMm = static_cast<std::uint16_t>(shape.sealSizeMmSpin.value());
    design.geometry.viewScale = design.geometry.sealPx / 132.0;
    trig.fill();
    shape.contourViewImage.canvas().penMode = PenMode::Copy;
    shape.shapes().traceEllipticContour(63, 63);
    design.contour.kind = ShapeCode::Circle;
    design.contour.shapeTool = ShapeCode::NoShape;
    // Set before the rows are shown, since the pages show them from these tables.
    design.lines.setStartValues();
    ringLinesPage.showRingLineRows();
    ringParamsPage.showRingParamRows();
    centrePage.showCentreLineRows();
    RingLinesPage& rl = ringLinesPage;
    CentrePage& cp = centrePage;
    fillFontBoxes(desktop_.fonts(),
                  {&rl.ringUpperFont1Combo, &rl.ringUpperFont2Combo, &rl.ringUpperFont3Combo,
                   &rl.ringLowerFont1Combo, &rl.ringLowerFont2Combo, &rl.ringLowerFont3Combo},
                  {&cp.centreFont1Combo, &cp.centreFont2Combo, &cp.centreFont3Combo});
    // The fields get the radius of 63 traced above, converted to the seal's size: a sealMm of 40
    // gives 19.09 before rounding.
    const std::string radius = formatDecimal(roundTenth(design.geometry.sealMm * 63.0 / 132));
    shape.radiusXEdit.setText(radius);
    shape.radiusYEdit.setText(radius);
    fillRect(sealBitmap, {0, 0, 767, 767}, kWhite);
    createPage.moveSheetCross();
    RingParamsPage& rp = ringParamsPage;
    // The steppers count in tenths, so position 15 is shown as 1.5.
    rp.ringLetterSpacingEdit.setText(formatDecimal(rp.ringLetterSpacingStepper.position() / 10.0));
    rp.ringFloorEdit.setText(formatDecimal(rp.ringFloorStepper.position() / 10.0));
    centrePage.innerRingThicknessEdit.setText(
        formatDecimal(centrePage.innerRingThicknessStepper.position() / 10.0));
}

void MainWindow::show() {
    if (visible_) return;
    visible_ = true;
    onWindowShown();
}

// The language is settled here and not in the constructor, so englishUi may still be set between
// creating the window and showing it.
void MainWindow::onWindowShown() {
    if (startDialog != nullptr) startDialog->hide();
    if (englishUi == 1) applyEnglishTexts();
    // Once the window is on the screen, so that its questions stand over it.
    later(0, [this] {
        offerRecovery();
        // The name is emptied before the design is opened, so it is used once even if opening
        // throws. Recovered work comes first, so that the unsaved-changes question covers it.
        if (!openWhenShown_.empty()) openDesignFromOutside(std::exchange(openWhenShown_, {}));
        // The preview shows the seal from the start, not a blank square,
        // and drawing it is no change of the user's.
        if (!exportSealAction.enabled() && !liveSealPending_) {
            // Set before drawing, so that the drawing that follows is taken as part of the load.
            liveSealSettlesLoad_ = true;
            drawLiveSeal();
        }
    });
}

// The question comes first: when the user stays, the recovery copy is kept and the program goes
// on.
bool MainWindow::onWindowClosed() {
    if (!mayDiscardDesign()) return false;
    // Saved, unchanged or given up: nothing is left to recover.
    dropRecoveryCopy();
    desktop_.endProgram();
    return true;
}

void MainWindow::quitProgram() {
    onWindowClosed();
}

void MainWindow::later(int milliseconds, std::function<void()> work) {
    // The work usually captures `this`, so it runs only while alive_ exists. A weak pointer is
    // held because a shared one would keep the flag alive after the window had gone.
    desktop_.scheduler().later(milliseconds,
                               [alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
                                   if (!alive.expired()) work();
                               });
}

void MainWindow::bindHandlers() {
    // The menu keeps its places: saving the seal waits for the first Create.
    exportSealAction.setEnabled(false);
    exportSealAction.onClick = [this] { exportSealBmp(); };
    exportDieAction.onClick = [this] { exportDie(); };
    exportSheetAction.onClick = [this] { exportSheet(); };
    saveDesignAction.onClick = [this] { (void)saveDesign(); };
    loadDesignAction.onClick = [this] { loadDesign(); };
    exitAction.onClick = [this] { quitProgram(); };
    undoAction.onClick = [this] { undoChange(); };
    redoAction.onClick = [this] { redoChange(); };
    newDesignAction.onClick = [this] { newDesign(); };
    saveOpenDesignAction.onClick = [this] { (void)saveOpenDesign(); };
    printSealAction.onClick = [this] { createPage.printSeal(); };
    calibratePrinterAction.onClick = [this] { calibratePrinter(); };
    createSealAction.onClick = [this] { createPage.createSeal(); };
    helpAction.onClick = [this] { showHelp(); };
    aboutAction.onClick = [this] {
        desktop_.questions().showHelp(aboutTitle(englishUi == 1),
                                      aboutText(englishUi == 1, desktop_.toolkit()));
    };
    // `i` is captured by value, as each handler runs long after the loop has ended.
    for (std::size_t i = 0; i < recentDesignActions.size(); ++i)
        recentDesignActions[i]->onClick = [this, i] { openRecentDesign(i); };
    pageTabs.onChange = [this](int page) { onPageAboutToChange(static_cast<Page>(page)); };
    ringLinesPage.bindHandlers();
    ringParamsPage.bindHandlers();
    centrePage.bindHandlers();
    shapePage.bindHandlers();
    createPage.bindHandlers();
}

} // namespace orvello
