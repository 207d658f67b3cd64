#pragma once

#include "app/design_history.h"
#include "app/pages/centre_page.h"
#include "app/pages/create_page.h"
#include "app/pages/ring_lines_page.h"
#include "app/pages/ring_params_page.h"
#include "app/pages/shape_page.h"
#include "app/recent_designs.h"
#include "app/window_layout.h"
#include "design/trig_tables.h"
#include "paramfile/design_file.h"
#include "paramfile/self_contained_design.h"
#include "platform/bitmap.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/desktop.h"
#include "platform/progress_line.h"
#include "platform/recovery_store.h"
#include "platform/user_error.h"
#include "render/create.h"
#include "render/design.h"
#include "render/glyph_painter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvello {

class StartDialog;

// The main window as a toolkit-free form: the design, the frame around the
// pages (banner, tabs, menu, status line, dialogs) and the five pages. A
// view forwards the user's actions to the controls and repaints from them.
class MainWindow : public ui::ControlRegistry {
public:
    // Creating the window runs initialiseDesign completely; it stays hidden.
    explicit MainWindow(Desktop& desktop);

    [[nodiscard]] bool visible() const { return visible_; }
    // Shows the window (once, from the start dialog).
    void show();
    [[nodiscard]] Desktop& desktop() { return desktop_; }

    // --- start-up and shell (main_window.cpp)
    void initialiseDesign();
    void onWindowShown();
    // Closing the window; false when the user chose to stay.
    bool onWindowClosed();
    void quitProgram();
    void applyEnglishTexts();
    // Messages of start-up steps that failed; the view shows them once.
    [[nodiscard]] const std::vector<std::string>& startupFailures() const {
        return startupFailures_;
    }
    // The window's own words, in its language.
    [[nodiscard]] const char* said(const char* russian, const char* english) const {
        return englishUi == 1 ? english : russian;
    }

    // --- what spans the pages (main_window_pages.cpp)
    // Clears the status line; stores the line pages before the pages that
    // use them, and makes the ring page shown the one edited.
    void onPageAboutToChange(Page next);
    // The three line pages into their tables; a field that does not convert
    // throws with the fields before it stored.
    void storeAllLinePages();
    // The design with the settings of the pages read into it, as Create
    // renders it. Every field is read before anything is drawn: a field that
    // is not a number throws, naming it, and the design keeps its settings.
    const Design& gatherDesign();
    // Every field a drawing reads, read: one that holds no number throws,
    // naming it, before a save or an export writes anything.
    void checkFields();

    // The caption beside a number field, by the field's name, in the
    // window's language (field_captions.cpp); the name itself for others.
    [[nodiscard]] std::string fieldCaption(const std::string& field) const;

    // --- the live seal (main_window_live.cpp)
    // A control the seal is drawn from changed: the seal is drawn again once
    // the event is done, however many changes it brought.
    void sealInputChanged(ui::Control& control) override;
    // The field that held no number when the seal was last to be drawn
    // again, which kept the seal before it; empty when none.
    [[nodiscard]] const std::string& fieldWithoutNumber() const { return fieldWithoutNumber_; }
    // Draws the seal from the pages as they are now, unless a field holds
    // no number yet.
    void drawLiveSeal();
    // The status line's word on a field that holds no number yet: its
    // caption and the problem, in the window's language.
    [[nodiscard]] std::string notANumberNote(const FieldError& e) const;

    // The smallest letters today's layout may fit a ring's texts down to:
    // the capitals as the field says, the stroke as the design keeps it.
    [[nodiscard]] TypeFloor typeFloor() const;

    // --- undo and redo (main_window_history.cpp)
    // The design and the finishing steps as they are now.
    [[nodiscard]] DesignState designState();
    // A finishing change was made: `before` is the state it left.
    void recordChange(DesignState before, ChangeName name);
    // What typing into `field` changes, as its undo entry names it: "верхний
    // текст кольца 2", a number field's caption.
    [[nodiscard]] ChangeName typedChangeName(const ui::Control& field) const;
    // What a control is called where its own caption does not say it (the
    // line tables' row fields by their ring or line, number fields by the
    // caption beside them), in both languages; empty for the rest.
    [[nodiscard]] ChangeName controlName(const ui::Control& control) const;
    void undoChange();
    void redoChange();
    DesignHistory history;

    // --- unsaved changes (main_window_unsaved.cpp)
    // Any design value or the seal differs from the last save or load.
    [[nodiscard]] bool modified();
    // The open design's file name, or "Untitled" in the window's language.
    [[nodiscard]] std::string designName() const;
    // Asks to save a modified design first; false when the user cancels (or
    // the save did not happen), so the caller keeps the window as it is.
    bool mayDiscardDesign();

    // --- the desktop around the design (main_window_desktop.cpp)
    // "NAME — Orvello", with a "*" before the name while there are unsaved changes.
    [[nodiscard]] std::string windowTitle();
    // What a control says when the mouse rests on it: its hint, and for the
    // shape tools how to draw with them, in the window's language.
    [[nodiscard]] std::string toolTip(const ui::Control& control) const;
    // The start design, after the unsaved-changes question.
    void newDesign();
    // Saves to the open design's file; the first time asks for a name.
    bool saveOpenDesign();
    // A design named from outside the window, on the command line or
    // dropped on it, after the unsaved-changes question.
    void openDesignFromOutside(const std::string& path);
    // The design the program was started with opens once the window shows.
    void openWhenShown(std::string path) { openWhenShown_ = std::move(path); }
    // A file dropped on the window: a picture on the emblem or the frame
    // preview becomes that picture, a design anywhere else is opened.
    void dropFile(const std::string& path, const ui::Control* onto);
    void openRecentDesign(std::size_t i);
    void showHelp();
    // Asks what the printer's calibration rulers measure and keeps it.
    void calibratePrinter();
    RecentDesigns recentDesigns;

    // --- recovery of unsaved work (main_window_recovery.cpp)
    // While there are unsaved changes, a copy of the design is written to
    // the recovery file within 30 seconds of each change.
    void keepRecoveryCopy();
    // A copy left by a run that ended without saving is offered back.
    void offerRecovery();

    // --- design files and seal export (main_window_files.cpp, design_file_mapping.cpp)
    // Returns whether the design was saved.
    bool saveDesign();
    // Asks before an .o70 file at `path` would lose part of the design;
    // true when nothing is lost or the user says to save all the same.
    bool mayLoseInO70(const std::string& path);
    void loadDesign();
    void exportSealBmp();
    // A die for the stamp maker, with the options the user chooses.
    void exportDie();
    // A production sheet of the open design's die and those of other
    // designs (main_window_sheet.cpp).
    void exportSheet();
    // The design as a design file holds it, and a read file applied to the
    // window as the load does it. Failures to apply single values are
    // reported together at the end, after every value had its turn.
    [[nodiscard]] DesignFile designFile();
    // The outline view's pixels that a design file keeps as drawn.
    [[nodiscard]] std::vector<ViewPixel> drawnViewPixels() const;
    // `emblemBytes` and `frameBytes`, when there are any, are the picture
    // files the design carries inside it.
    void applyDesignFile(const DesignFile& file, std::span<const std::uint8_t> emblemBytes = {},
                         std::span<const std::uint8_t> frameBytes = {});
    // The whole design as an .orvello file holds it, and one applied as the
    // load does it (self_contained_mapping.cpp). A picture the design names
    // that cannot be taken with it is refused (UserError) or kept as a name.
    enum class MissingPicture { Refuse, AsName };
    [[nodiscard]] SelfContainedDesign
    selfContainedDesign(MissingPicture missing = MissingPicture::Refuse);
    void applySelfContainedDesign(const SelfContainedDesign& file);
    // What an .o70 file at `path` would not keep of the design, each said in
    // English or Russian; empty when it keeps everything.
    [[nodiscard]] std::vector<std::string> lostInO70(const std::string& path, bool english);
    // Save and load under exactly this name; refused files change nothing.
    // Both make the file the open design, unmodified. The save returns false
    // when the user kept a read-only file rather than replace it.
    bool writeDesignFile(const std::string& path);
    void readDesignFile(const std::string& path);
    // A design that came as bytes without a name (an order over the
    // network), opened unnamed and unmodified; refused bytes change nothing.
    void openDesignBytes(std::span<const std::uint8_t> bytes);
    // The bytes of the design's file as writeDesignFile writes them: an
    // .orvello file, or an .o70 file for a name that ends so.
    [[nodiscard]] std::vector<std::uint8_t> designBytes(const std::string& path);
    // The seal under the name as given: a transparent PNG for ".png", the
    // two-colour BMP for any other name.
    void saveSeal(const std::string& name);
    // The seal's file: the PNG whose white is transparent, or the BMP.
    [[nodiscard]] std::vector<std::uint8_t> sealFile(bool png);
    // Writes a file the user named; a read-only one is replaced only when
    // the user says so. Returns false when the user kept it.
    bool writeUserFile(const std::string& path, std::span<const std::uint8_t> bytes);

    // --- state
    std::uint8_t englishUi = 0;
    Design design;
    TrigTables trig;
    RenderOutcome lastRender;           // what the last Create left, as a design file keeps it
    Bitmap sealBitmap{768, 768};        // the working seal bitmap, never shown
    Bitmap englishBannerBitmap;         // the English banner
    StartDialog* startDialog = nullptr; // hidden when this window shows

    // --- the frame
    ui::Image bannerImage{this, "bannerImage", onWindow(0, 0, kClientWidth, kBannerHeight),
                          kClientWidth, kBannerHeight};
    ui::TabbedNotebook pageTabs{
        this,
        "pageTabs",
        onWindow(0, kBannerHeight, kClientWidth, kClientHeight - kBannerHeight - kStatusHeight),
        {"Строки", "Параметры строк", "Центр печти", "Форма печати", "Создание и редактирование"}};
    ui::StatusBar statusBar{
        this, "statusBar", onWindow(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight)};
    ui::MenuItem fileMenu{this, "fileMenu", "File"};
    ui::MenuItem newDesignAction{this, "newDesignAction", "Новый"};
    ui::MenuItem exportSealAction{this, "exportSealAction", "Сохранить печать"};
    ui::MenuItem exportDieAction{this, "exportDieAction", "Экспорт для изготовления…"};
    ui::MenuItem exportSheetAction{this, "exportSheetAction", "Лист для изготовления…"};
    ui::MenuItem saveOpenDesignAction{this, "saveOpenDesignAction", "Сохранить"};
    ui::MenuItem saveDesignAction{this, "saveDesignAction", "Сохранить параметры"};
    ui::MenuItem loadDesignAction{this, "loadDesignAction", "Загрузить параметры"};
    ui::MenuItem recentDesignsMenu{this, "recentDesignsMenu", "Недавние"};
    std::vector<std::unique_ptr<ui::MenuItem>> recentDesignActions; // one per recent design
    ui::MenuItem printSealAction{this, "printSealAction", "Печать…"};
    ui::MenuItem calibratePrinterAction{this, "calibratePrinterAction", "Калибровка печати…"};
    ui::MenuItem exitAction{this, "exitAction", "Выход"};
    ui::MenuItem editMenu{this, "editMenu", "Правка"};
    ui::MenuItem undoAction{this, "undoAction", "Отменить"};
    ui::MenuItem redoAction{this, "redoAction", "Повторить"};
    ui::MenuItem createSealAction{this, "createSealAction", "Создать"};
    ui::MenuItem helpMenu{this, "helpMenu", "Справка"};
    ui::MenuItem helpAction{this, "helpAction", "Как работать с Orvello"};
    ui::MenuItem aboutAction{this, "aboutAction", "О программе Orvello"};
    ui::FileDialog openBmpDialog{this, "openBmpDialog",
                                 "Картинки BMP, PNG, JPEG, SVG|*.bmp *.png *.jpg *.jpeg *.svg"};
    ui::FileDialog saveBmpDialog{this, "saveBmpDialog",
                                 "Неупакованный BMP|*.bmp|PNG с прозрачным фоном|*.png|"
                                 "SVG (вектор)|*.svg|PDF (вектор)|*.pdf"};
    ui::FileDialog saveDesignDialog{this, "saveDesignDialog",
                                    "Дизайн Orvello|*.orvello|Файл параметров|*.o70"};
    ui::FileDialog saveDieDialog{this, "saveDieDialog",
                                 "PNG для гравировки|*.png|PDF (растр)|*.pdf|PDF (вектор)|*.pdf|"
                                 "SVG (вектор)|*.svg"};
    ui::FileDialog saveSheetDialog{
        this, "saveSheetDialog", "PDF (вектор)|*.pdf|PNG для гравировки|*.png|SVG (вектор)|*.svg"};
    ui::FileDialog loadDesignDialog{
        this, "loadDesignDialog",
        "Дизайны печатей|*.orvello *.o70|Дизайн Orvello|*.orvello|Файл параметров|*.o70"};
    ui::PrintDialog printDialog{this, "printDialog"};
    ProgressLine progress{statusBar, englishUi};
    GlyphPainter glyphs;

    // --- the pages, in tab order
    RingLinesPage ringLinesPage{*this};
    RingParamsPage ringParamsPage{*this};
    CentrePage centrePage{*this};
    ShapePage shapePage{*this};
    CreatePage createPage{*this};

private:
    void bindHandlers();
    // Traces the outline a design file describes; the view keeps its pixels.
    void retraceLoadedOutline(const DesignFile& file);
    // What the design and its finishing were at the last save or load.
    void markSaved();
    // The design file without what drawing the seal put in it.
    [[nodiscard]] DesignFile designAsSet();
    // Every control of the pages the seal is drawn from, and the ink.
    void markSealInputs();
    // A drawn design that differs from the last settled one is a change to
    // undo; typing on in the same field stays one change.
    void settleDesignChange();
    void restoreState(DesignState state);
    // The Edit menu and the Undo button say what they would take back.
    void showHistory();
    // Runs `work` once the event is done and `milliseconds` have passed,
    // unless the window is gone by then.
    void later(int milliseconds, std::function<void()> work);
    // The recent designs in the File menu, as they are now.
    void showRecentDesigns();
    // A design that replaces the open one: it starts its own history, the
    // seal it brings is drawn later and is no change, and it counts as saved
    // (a load, New) or not (work brought back after a crash).
    void openDesign(const SelfContainedDesign& design, bool saved);
    // The file the open design is saved as (empty: none), where its bare
    // picture names are looked for too.
    void nameDesign(const std::string& path);
    void writeRecoveryCopy();
    void dropRecoveryCopy();
    // The name chosen in a save dialog, with the ending of the file type
    // chosen when it has none; no name when the user keeps an existing file.
    [[nodiscard]] std::optional<std::string> withTypeEnding(const ChosenFile& chosen,
                                                            std::span<const char* const> endings);
    // The name the user chose with the ending appended when it lacks it; no
    // name when the appended name exists and the user keeps that file.
    [[nodiscard]] std::optional<std::string> withEnding(const std::string& name,
                                                        const std::string& ending);
    // Runs one start-up step; a failure is noted and start-up carries on.
    template <class Step> void startupStep(Step&& step);

    Desktop& desktop_;
    bool visible_ = false;
    std::string designPath_; // empty until the first save or load
    DesignFile savedDesign_;
    std::vector<FinishingStep> savedSteps_;
    std::string savedFloorText_;
    bool liveSealPending_ = false;
    bool liveSealSettlesLoad_ = false;
    bool restoring_ = false;   // an undo or redo is putting a state back
    bool relabelling_ = false; // the English texts are being put on the controls
    std::string fieldWithoutNumber_;
    DesignState settled_;                    // the state the last change left
    ui::Control* changedControl_ = nullptr;  // the last control the user changed
    const ui::Control* typedInto_ = nullptr; // the field the last change was typed into
    // Dropped with the window, so work scheduled for it finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::string> startupFailures_;
    DesignFile startDesign_;       // what "New" brings back
    std::string designDocument_;   // the open .orvello file as read, for the fields it adds
    std::string lossAgreedFor_;    // the .o70 file the user agreed to save the design short into
    std::string openWhenShown_;    // the design named on the command line
    bool recoveryCopyDue_ = false; // a copy is to be written within 30 s
    std::optional<RecoveryClaim> recoveryCopy_; // this window's own, once it has one
    bool restoredUnsaved_ = false;              // work brought back that no file holds yet
};

} // namespace orvello
