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
#include "render/centre_picture.h"
#include "render/create_context.h"
#include "render/frame_pass.h"
#include "render/glyph_painter.h"
#include "render/ring_pass.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvello {

class TForm2;

// The main window as a toolkit-free form: every control, the design state
// and the event handlers. A view forwards the user's actions to the controls
// and repaints from them.
class TForm1 : public MainWindowControls {
public:
    // Creating the window runs FormCreate completely; it stays hidden.
    explicit TForm1(Desktop& desktop);

    [[nodiscard]] bool visible() const { return visible_; }
    // Shows the window (once, from the start dialog).
    void show();

    // --- start-up and shell
    void FormCreate();
    void FormShow();
    // Closing the window; false when the user chose to stay.
    bool FormClose();
    void N7Click();
    void translate();
    // Messages of start-up steps that failed; the view shows them once.
    [[nodiscard]] const std::vector<std::string>& startupFailures() const {
        return startupFailures_;
    }

    // --- Create, preview, zoom and undo
    void SpeedButton2Click();
    // What the passes of Create share, over this form's state and controls.
    [[nodiscard]] CreateContext createContext();
    void showimage();
    void SpeedButton15Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void undos();
    void SpeedButton31Click();

    // --- line pages
    void savelines();
    void loadlines();
    void savelinesp();
    void loadlinesp();
    void savelinesc();
    void loadlinesc();
    void savepages();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton11Click();
    void SpeedButton10Click();
    void SpeedButton13Click();
    void SpeedButton12Click();
    void TabbedNotebook1Change(int newPage);
    void ComboBoxChange();
    void ComboBox8Change();
    void UpDown14Click();
    void UpDown15Click();
    void UpDown16Click();

    // --- contour
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpinEdit7Change();
    void SpinEdit8Change();
    void SpinEdit9Change();
    void ShowRadiusControls(bool visible);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp(ui::MouseButton button, int x, int y);
    void Edit7exit();
    void Edit8Exit();
    void Edit7KeyPress(char key);
    void Edit8KeyPress(char key);
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();

    // The caption beside a number field, by the field's name, in the
    // window's language (field_captions.cpp); the name itself for others.
    [[nodiscard]] std::string fieldCaption(const std::string& field) const;

    // --- unsaved changes (tform1_unsaved.cpp)
    // Any design value or the seal differs from the last save or load.
    [[nodiscard]] bool modified();
    // The open design's file name, or "Untitled" in the window's language.
    [[nodiscard]] std::string designName() const;
    // Asks to save a modified design first; false when the user cancels (or
    // the save did not happen), so the caller keeps the window as it is.
    bool mayDiscardDesign();

    // --- parameter file and seal export (tform1_files.cpp, design_file_mapping.cpp)
    // Returns whether the design was saved.
    bool N5Click();
    void N6Click();
    void N4Click();
    // The design as a design file holds it, and a read file applied to the
    // form as the load does it. Failures to apply single values are
    // reported together at the end, after every value had its turn.
    [[nodiscard]] DesignFile designFile();
    void applyDesignFile(const DesignFile& design);
    // Save and load under exactly this name; refused files change nothing.
    // Both make the file the open design, unmodified.
    void saveDesign(const std::string& path);
    void loadDesign(const std::string& path);
    // The seal under the name as given: a transparent PNG for ".png", the
    // two-colour BMP for any other name.
    void saveSeal(const std::string& name);
    void savebmp(const std::string& name);
    void saveTransparentPng(const std::string& name);

    // --- frame (tform1_frame.cpp)
    void loadbmp2(const std::string& name);
    void SpeedButton1Click();
    void UpDown18Click();
    void UpDown1Click(ui::UpDownButton button);

    // --- ring lettering (tform1_lettering.cpp)

    // --- centre lines and centre picture (tform1_centre.cpp)
    void loadbmp(const std::string& name);
    void SpeedButton14Click();

    // --- finishing: colour, rotation, ageing, sheet and printing (tform1_finishing.cpp)
    void movep();
    void TrackBar2Change();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton27Click();
    void SpeedButton28Click();
    void SpeedButton29Click();
    void SpeedButton30Click();
    void Panel1MouseUp(int x, int y);
    void SpeedButton32Click();

    // --- design state
    std::uint8_t EnglishUi = 0;
    TrigTables trig;
    LineTables lines;
    SealGeometry geometry;
    ContourState contour;
    EditorState editor;
    std::uint8_t ZoomOn = 0;
    std::int16_t SpareWord = 0; // never used; kept as a design file holds it
    Bitmap Image6{768, 768};    // the working seal bitmap, never shown
    Bitmap Image12;             // the English banner
    ProgressLine progress{StatusBar1, EnglishUi};
    TForm2* startDialog = nullptr; // hidden when this window shows

    // --- state by area
    FrameState frame;
    LetteringState lettering;
    GlyphPainter glyphs;
    CentrePictureState centrePicture;
    FinishingState finishing;

private:
    void wireHandlers();
    void wireNumericPairs();
    void wireDirectionPad();
    void chordEffect(ChordMode mode, bool takeUndo);
    void chooseShapeTool(std::uint8_t tool, bool tracking, bool radiusControls, bool sidesControls,
                         bool vertexOptions);
    void pageRingLines(int step);
    void pageRingParams(int step);
    void pageCentreLines(int step);
    [[nodiscard]] RingTextRows ringTextRows();
    [[nodiscard]] RingParamRows ringParamRows();
    [[nodiscard]] CentreRows centreRows();
    [[nodiscard]] RadiusEntry radiusEntry();
    // Traces the outline a design file describes; the view keeps its pixels.
    void retraceLoadedOutline(const DesignFile& design);
    // What the design and the seal were at the last save or load.
    void markSaved();
    // The window's own words, in its language.
    [[nodiscard]] const char* said(const char* russian, const char* english) const {
        return EnglishUi == 1 ? english : russian;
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
    ContourShapes shapes_{contour, geometry, trig, Image2};
    ContourEditor contourEditor_{contour, editor, geometry, shapes_, Image2};
};

} // namespace orvello
