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
#include "finish/random_source.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "render/create_pipeline.h"
#include "render/progress.h"

#include <cstdint>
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
    void FormClose();
    void N7Click();
    void translate();
    // Messages of start-up steps that failed; the view shows them once.
    [[nodiscard]] const std::vector<std::string>& startupFailures() const {
        return startupFailures_;
    }

    // --- pictures
    void loadbmp(const std::string& name);
    void loadbmp2(const std::string& name);
    void movep();

    // --- Create, preview, zoom and undo
    void SpeedButton2Click();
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

    // --- numeric field pairs
    void UpDown2Click();
    void UpDown3Click();
    void UpDown4Click();
    void UpDown5Click();
    void UpDown6Click();
    void UpDown7Click();
    void UpDown8Click();
    void UpDown9Click();
    void UpDown10Click();
    void UpDown11Click();
    void UpDown12Click();
    void UpDown13Click();
    void UpDown17Click();
    void UpDown19Click();
    void UpDown20Click();
    void UpDown21Click();
    void UpDown22Click();
    void UpDown23Click();
    void UpDown24Click();
    void Edit10Exit();
    void Edit11Exit();
    void Edit12Exit();
    void Edit13Change();
    void Edit14Change();
    void Edit15Change();
    void Edit16Change();
    void Edit17Change();
    void Edit18Change();
    void Edit19Change();
    void Edit20Change();
    void Edit21Change();
    void Edit25Change();
    void Edit29Change();
    void Edit30Change();
    void Edit31Change();
    void Edit32Change();
    void Edit33Change();
    void Edit34Change();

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

    // --- design state
    std::uint8_t EnglishUi = 0;
    TrigTables trig;
    LineTables lines;
    SealGeometry geometry;
    ContourState contour;
    EditorState editor;
    std::uint8_t ZoomOn = 0;
    Colour InkColour = kBlack;
    std::string CentrePictureFile;
    std::string FramePictureFile;
    std::int32_t SheetXmm = 150;
    std::int32_t SheetYmm = 230;

    // --- work canvases that are never shown
    Bitmap Image6{768, 768};   // the working seal bitmap
    Bitmap Image9{1000, 1000}; // scratch square for one glyph
    Bitmap Image10{768, 768};  // rotation target
    Bitmap Image11{767, 767};  // the undo copy
    Bitmap Image8;             // the centre picture as loaded
    Bitmap Image4;             // the frame picture as loaded
    Bitmap Image12;            // the English banner

    RandomSource random;
    TForm2* startDialog = nullptr; // hidden when this window shows
    ProgressLine progress{StatusBar1, EnglishUi};
    CreatePipeline pipeline;

private:
    void wireHandlers();
    void wireNumericPairs();
    void chooseShapeTool(std::uint8_t tool, bool tracking, bool radiusControls, bool sidesControls,
                         bool vertexOptions);
    void pageRingLines(int step);
    void pageRingParams(int step);
    void pageCentreLines(int step);
    [[nodiscard]] RingTextRows ringTextRows();
    [[nodiscard]] RingParamRows ringParamRows();
    [[nodiscard]] CentreRows centreRows();
    [[nodiscard]] RadiusEntry radiusEntry();
    // Runs one start-up step; a failure is noted and start-up carries on.
    template <class Step> void startupStep(Step&& step);

    Desktop& desktop_;
    bool visible_ = false;
    std::vector<std::string> startupFailures_;
    ContourShapes shapes_{contour, geometry, trig, Image2};
    ContourEditor contourEditor_{contour, editor, geometry, shapes_, Image2};

    NumericPair pairAngle1_{Edit10, UpDown2, PairKind::Integer};
    NumericPair pairAngle2_{Edit11, UpDown3, PairKind::Integer};
    NumericPair pairAngle3_{Edit12, UpDown4, PairKind::Integer};
    NumericPair pairUnderline1_{Edit13, UpDown5, PairKind::Tenths};
    NumericPair pairUnderline2_{Edit14, UpDown6, PairKind::Tenths};
    NumericPair pairUnderline3_{Edit15, UpDown7, PairKind::Tenths};
    NumericPair pairUpIndent1_{Edit16, UpDown8, PairKind::Tenths};
    NumericPair pairUpIndent2_{Edit17, UpDown9, PairKind::Tenths};
    NumericPair pairUpIndent3_{Edit18, UpDown10, PairKind::Tenths};
    NumericPair pairDownIndent1_{Edit19, UpDown11, PairKind::Tenths};
    NumericPair pairDownIndent2_{Edit20, UpDown12, PairKind::Tenths};
    NumericPair pairDownIndent3_{Edit21, UpDown13, PairKind::Tenths};
    NumericPair pairLetterSpacing_{Edit25, UpDown17, PairKind::Tenths};
    NumericPair pairCentreIndent1_{Edit29, UpDown19, PairKind::Tenths};
    NumericPair pairCentreIndent2_{Edit30, UpDown20, PairKind::Tenths};
    NumericPair pairCentreIndent3_{Edit31, UpDown21, PairKind::Tenths};
    NumericPair pairPictureX_{Edit32, UpDown22, PairKind::Tenths};
    NumericPair pairPictureY_{Edit33, UpDown23, PairKind::Tenths};
    NumericPair pairOutline_{Edit34, UpDown24, PairKind::Tenths};
};

} // namespace orvello
