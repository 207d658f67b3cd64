#pragma once

#include "app/main_window_controls.h"
#include "contour/contour_state.h"
#include "contour/editor.h"
#include "contour/radius_entry.h"
#include "contour/shapes.h"
#include "design/line_pages.h"
#include "design/lines.h"
#include "design/numeric_pairs.h"
#include "design/trig_tables.h"
#include "finish/ageing.h"
#include "finish/finishing_state.h"
#include "paramfile/design_file.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/progress_line.h"
#include "render/create.h"
#include "render/design.h"
#include "render/glyph_painter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvello {

class StartDialog;

// The main window as a toolkit-free form: every control, the design state
// and the event handlers. A view forwards the user's actions to the controls
// and repaints from them.
class MainWindow : public MainWindowControls {
public:
    // Creating the window runs initialiseDesign completely; it stays hidden.
    explicit MainWindow(Desktop& desktop);

    [[nodiscard]] bool visible() const { return visible_; }
    // Shows the window (once, from the start dialog).
    void show();

    // --- start-up and shell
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

    // --- Create, preview, zoom and undo
    void createSeal();
    // The design with the settings of the pages read into it, as Create
    // renders it. Every field is read before anything is drawn: a field that
    // is not a number throws, naming it, and the design keeps its settings.
    const Design& gatherDesign();
    void refreshPreview();
    void toggleZoom();
    void onPreviewScrolled();
    void keepUndoCopy();
    void undo();

    // --- line pages
    void storeRingLineRows();
    void showRingLineRows();
    void storeRingParamRows();
    void showRingParamRows();
    void storeCentreLineRows();
    void showCentreLineRows();
    void storeAllLinePages();
    void pageRingLines(int step);
    void pageRingParams(int step);
    void pageCentreLines(int step);
    void onPageAboutToChange(Page next);
    void onRingFontChanged();
    void onCentreFontChanged();
    void onRingStarStepped(int row);

    // --- contour
    void chooseShapeTool(ShapeCode tool);
    void onSealSizeMmChanged();
    void onSealSizePxChanged();
    void onPolygonSidesChanged();
    void setRadiusControlsVisible(bool visible);
    void onContourViewMouseMoved(int x, int y);
    void onContourViewMouseReleased(ui::MouseButton button, int x, int y);
    void onRadiusXEditingFinished();
    void onRadiusYEditingFinished();
    void onRadiusXKeyPressed(char key);
    void onRadiusYKeyPressed(char key);
    void onRadiusXStepped(int direction);
    void onRadiusYStepped(int direction);

    // The caption beside a number field, by the field's name, in the
    // window's language (field_captions.cpp); the name itself for others.
    [[nodiscard]] std::string fieldCaption(const std::string& field) const;

    // --- unsaved changes (main_window_unsaved.cpp)
    // Any design value or the seal differs from the last save or load.
    [[nodiscard]] bool modified();
    // The open design's file name, or "Untitled" in the window's language.
    [[nodiscard]] std::string designName() const;
    // Asks to save a modified design first; false when the user cancels (or
    // the save did not happen), so the caller keeps the window as it is.
    bool mayDiscardDesign();

    // --- parameter file and seal export (main_window_files.cpp, design_file_mapping.cpp)
    // Returns whether the design was saved.
    bool saveDesign();
    void loadDesign();
    void exportSealBmp();
    // The design as a design file holds it, and a read file applied to the
    // form as the load does it. Failures to apply single values are
    // reported together at the end, after every value had its turn.
    [[nodiscard]] DesignFile designFile();
    void applyDesignFile(const DesignFile& design);
    // Save and load under exactly this name; refused files change nothing.
    // Both make the file the open design, unmodified.
    void writeDesignFile(const std::string& path);
    void readDesignFile(const std::string& path);
    // The seal under the name as given: a transparent PNG for ".png", the
    // two-colour BMP for any other name.
    void saveSeal(const std::string& name);
    void writeSealBmp(const std::string& name);
    void saveTransparentPng(const std::string& name);

    // --- frame (main_window_frame.cpp)
    void loadFramePicture(const std::string& name);
    void chooseFramePicture();
    void onFramePresetStepped();
    void onFrameThicknessStepped(ui::UpDownButton button);

    // --- emblem (main_window_centre.cpp)
    void loadEmblem(const std::string& name);
    void chooseEmblem();

    // --- finishing: colour, rotation, ageing, sheet and printing (main_window_finishing.cpp)
    void moveSheetCross();
    void onInkColourChanged();
    void recolourSeal();
    void rotateSeal();
    void smudgeSeal();
    void scratchSeal();
    void autoAgeSeal();
    void hollowSeal();
    void onSheetPlacementMouseReleased(int x, int y);
    void printSeal();

    // --- design state
    std::uint8_t englishUi = 0;
    TrigTables trig;
    Design design;
    std::uint8_t zoomOn = 0;
    Bitmap sealBitmap{768, 768}; // the working seal bitmap, never shown
    Bitmap englishBannerBitmap;  // the English banner
    ProgressLine progress{statusBar, englishUi};
    StartDialog* startDialog = nullptr; // hidden when this window shows

    // --- state by area
    RenderOutcome lastRender; // what the last Create left, as a design file keeps it
    GlyphPainter glyphs;
    FinishingState finishing;

private:
    void bindHandlers();
    void wireNumericPairs();
    void wireDirectionPad();
    void runChordEffect(ChordMode mode, bool takeUndo);
    [[nodiscard]] RingLineRows ringLineRows();
    [[nodiscard]] RingParamRows ringParamRows();
    [[nodiscard]] CentreRows centreRows();
    [[nodiscard]] RadiusEntry radiusEntry();
    // Traces the outline a design file describes; the view keeps its pixels.
    void retraceLoadedOutline(const DesignFile& file);
    // What the design and the seal were at the last save or load.
    void markSaved();
    // The window's own words, in its language.
    [[nodiscard]] const char* said(const char* russian, const char* english) const {
        return englishUi == 1 ? english : russian;
    }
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
    Bitmap savedSeal_;
    std::vector<std::string> startupFailures_;
    Bitmap spareSeal_; // Create draws here and swaps it in once the seal is whole
    ContourShapes shapes_{design.contour, design.geometry, trig, contourViewImage};
    ContourEditor contourEditor_{design.contour, design.editor, design.geometry, shapes_,
                                 contourViewImage};
};

} // namespace orvello
