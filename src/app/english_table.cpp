/*
 * Keeps the main window's English wording as constant data and hands it out through read-only
 * views; no control is touched here. MainWindow::applyEnglishTexts walks both views, setting tab
 * captions by index and the other texts by control name, with each row's property telling a hint
 * from a caption or filter. Control names are plain strings, so the compiler cannot match them to
 * the window: after a rename on one side only, the lookup fails at run time, which trips an
 * assertion in debug builds and otherwise leaves that text as it was.
 */
#include "app/english_table.h"

#include <array>

namespace orvello {

namespace {

using P = Property;

// A caption's position is the index of the tab it is set on, so "Lines" goes to tab 0 and
// "Creation and editing" to tab 4; reordering the tabs means reordering this list too. The size is
// written out: a sixth caption would not compile until the 5 is raised, while a removed one would
// leave a null pointer at the end for setCaption to receive.
constexpr std::array<const char*, 5> kPages = {"Lines", "Lines' settings", "Center of stamp",
                                               "Form of stamp", "Creation and editing"};

// The element type and count are deduced from the rows, so a row can be added without touching a
// size, but each must be a complete EnglishText. Rows run tab by tab in the order of kPages, then
// come menus and dialogs. A filter alternates description and patterns, split by '|', with spaces
// between patterns of one entry: saveBmpDialog's text makes four pairs, and a missing '|' would
// shift all that follow. saveDieDialog lists its entries in the order of DieFile, two of them with
// *.pdf, so the ending alone cannot tell these apart; saveSheetDialog starts with PDF instead.
constexpr std::array kTable = {
    // "Строки"
    EnglishText{"ringUpperHeadingLabel", P::Caption, "Upper lines:"},
    EnglishText{"ringLinesNumberColumnLabel", P::Caption, "No"},
    EnglishText{"ringTextColumnLabel", P::Caption, "Text:"},
    EnglishText{"ringFontColumnLabel", P::Caption, "Font:"},
    EnglishText{"ringSizeColumnLabel", P::Caption, "Size:"},
    EnglishText{"ringLowerHeadingLabel", P::Caption, "Bottom lines:"},
    // "Параметры строк"
    EnglishText{"ringParamsNumberColumnLabel", P::Caption, "No"},
    EnglishText{"ringAngleColumnLabel", P::Caption, "Rotation corner"},
    EnglishText{"ringUnderlineColumnLabel", P::Caption, "Thickness of"},
    EnglishText{"ringUnderlineColumnLine2Label", P::Caption, "underline"},
    EnglishText{"ringIndentAboveColumnLabel", P::Caption, "Up intervals"},
    EnglishText{"ringIndentBelowColumnLabel", P::Caption, "Down intervals"},
    EnglishText{"ringInvertedColumnLabel", P::Caption, "Inversion"},
    EnglishText{"ringStarColumnLabel", P::Caption, "Star"},
    EnglishText{"ringLetterSpacingLabel", P::Caption, "Indention in line"},
    EnglishText{"languageLabel", P::Caption, "Language:"},
    EnglishText{"ringAutoDistributeCheck", P::Caption, "Autodetermination"},
    EnglishText{"ringStar1Stepper", P::Hint, "Switching \"asterisks\""},
    EnglishText{"ringStar2Stepper", P::Hint, "Switching \"asterisks\""},
    EnglishText{"ringStar3Stepper", P::Hint, "Switching \"asterisks\""},
    EnglishText{"ringMinBandHeightCheck", P::Caption, "Minimum indention"},
    EnglishText{"ringSplitBySidesCheck", P::Caption, "Partition on sides"},
    EnglishText{"ringCornerStarsCheck", P::Caption, "Star in hives"},
    EnglishText{"ringClassicLayoutCheck", P::Caption, "Classic layout"},
    EnglishText{"ringFloorLabel", P::Caption, "Capitals from, mm"},
    EnglishText{"ringFloorEdit", P::Hint,
                "Ring texts are made smaller to fit, but their capitals never lower than this "
                "(today's layout)"},
    // "Центр печти"
    EnglishText{"centreNumberColumnLabel", P::Caption, "No"},
    EnglishText{"centreTextColumnLabel", P::Caption, "Text:"},
    EnglishText{"centreFontColumnLabel", P::Caption, "Font:"},
    EnglishText{"centreSizeColumnLabel", P::Caption, "Size:"},
    EnglishText{"centreHeadingLabel", P::Caption, "Lines:"},
    EnglishText{"centreIndentColumnLabel", P::Caption, "Indention:"},
    EnglishText{"emblemThumbnailImage", P::Hint, "Picture for centre of stamp"},
    EnglishText{"emblemLoadButton", P::Caption, "Download picture"},
    EnglishText{"emblemBrightnessLabel", P::Caption, "Brightness:"},
    EnglishText{"emblemScaleLabel", P::Caption, "Sizes в %:"},
    EnglishText{"emblemOffsetLabel", P::Caption, "Center:"},
    EnglishText{"emblemOffsetXLabel", P::Caption, "on X"},
    EnglishText{"emblemOffsetYLabel", P::Caption, "on Y"},
    EnglishText{"innerRingThicknessLabel", P::Caption, "Thickness dribble:"},
    EnglishText{"emblemEnabledCheck", P::Caption, "Picture in center"},
    EnglishText{"emblemBrightnessSlider", P::Hint, "Changing oo brightness of picture"},
    EnglishText{"emblemAutosizeCheck", P::Caption, "Autosize"},
    EnglishText{"emblemHalftoneCheck", P::Caption, "Halftone"},
    // "Форма печати"
    EnglishText{"polylineToolButton", P::Hint, "Broken line"},
    EnglishText{"polygonToolButton", P::Hint, "Correct polygonal figure"},
    EnglishText{"ellipseToolButton", P::Hint, "Ellipse"},
    EnglishText{"circleToolButton", P::Hint, "Circumference"},
    EnglishText{"rectangleToolButton", P::Hint, "Rectangle"},
    EnglishText{"contourViewLabel", P::Caption, "Model of form:"},
    EnglishText{"sealSizeMmLabel", P::Caption, "Size in mm:"},
    EnglishText{"sealSizePxLabel", P::Caption, "Size in pixel.:"},
    EnglishText{"polygonSidesLabel", P::Caption, "Number of sides:"},
    EnglishText{"radiusXLabel", P::Caption, "Radius X:"},
    EnglishText{"radiusYLabel", P::Caption, "Radius Y:"},
    EnglishText{"frameHeadingLabel", P::Caption, "Frame:"},
    EnglishText{"frameLoadButton", P::Caption, "Download"},
    EnglishText{"framePictureCountLabel", P::Caption, "Number of pictures:"},
    EnglishText{"frameThicknessLabel", P::Caption, "Thickness of frame in mm:"},
    EnglishText{"frameOutwardCheck", P::Caption, "Proturberance"},
    EnglishText{"frameMitredCheck", P::Caption, "Uniformity"},
    EnglishText{"frameBySideLengthCheck", P::Caption, "Distribution on side"},
    // "Создание и редактирование"
    EnglishText{"createButton", P::Caption, "Create"},
    EnglishText{"recolourButton", P::Caption, "Color"},
    EnglishText{"rotationAngleLabel", P::Caption, "Corner"},
    EnglishText{"rotateButton", P::Caption, "Rotate"},
    EnglishText{"ageingHeadingLabel", P::Caption, "Editing:"},
    EnglishText{"chordCountLabel", P::Caption, "Num. of lines:"},
    EnglishText{"ageingToleranceLabel", P::Caption, "Width:"},
    EnglishText{"smudgeButton", P::Caption, "Smudge"},
    EnglishText{"scratchButton", P::Caption, "Inexactness"},
    EnglishText{"autoAgeButton", P::Caption, "Auto"},
    EnglishText{"hollowButton", P::Caption, "Spoil"},
    EnglishText{"sheetPlacementLabel", P::Caption, "Location:"},
    EnglishText{"printButton", P::Caption, "Print"},
    EnglishText{"sheetPlacementPanel", P::Caption, "Sheet A4"},
    // The menu and the file dialogs.
    EnglishText{"exportSealAction", P::Caption, "Save stamp"},
    EnglishText{"saveDesignAction", P::Caption, "Save parameters"},
    EnglishText{"loadDesignAction", P::Caption, "Load parameters"},
    EnglishText{"exitAction", P::Caption, "Exit"},
    EnglishText{"editMenu", P::Caption, "Edit"},
    EnglishText{"newDesignAction", P::Caption, "New"},
    EnglishText{"exportDieAction", P::Caption, "Export for production…"},
    EnglishText{"calibratePrinterAction", P::Caption, "Print calibration…"},
    EnglishText{"saveDieDialog", P::Filter,
                "PNG for engraving|*.png|PDF (raster)|*.pdf|PDF (vector)|*.pdf|SVG (vector)|*.svg"},
    EnglishText{"exportSheetAction", P::Caption, "Production sheet…"},
    EnglishText{"saveSheetDialog", P::Filter,
                "PDF (vector)|*.pdf|PNG for engraving|*.png|SVG (vector)|*.svg"},
    EnglishText{"saveOpenDesignAction", P::Caption, "Save"},
    EnglishText{"recentDesignsMenu", P::Caption, "Recent"},
    EnglishText{"printSealAction", P::Caption, "Print…"},
    EnglishText{"createSealAction", P::Caption, "Create"},
    EnglishText{"helpMenu", P::Caption, "Help"},
    EnglishText{"helpAction", P::Caption, "How to work with Orvello"},
    EnglishText{"aboutAction", P::Caption, "About Orvello"},
    EnglishText{"openBmpDialog", P::Filter,
                "Pictures BMP, PNG, JPEG, SVG|*.bmp *.png *.jpg *.jpeg *.svg"},
    EnglishText{"saveBmpDialog", P::Filter,
                "Unpacked BMP|*.bmp|PNG with transparent background|*.png|SVG (vector)|*.svg|"
                "PDF (vector)|*.pdf"},
    EnglishText{"saveDesignDialog", P::Filter, "Orvello design|*.orvello|File of parameters|*.o70"},
    EnglishText{"loadDesignDialog", P::Filter,
                "Seal designs|*.orvello *.o70|Orvello design|*.orvello|File of parameters|*.o70"},
};

} // namespace

// The view covers the whole constexpr array without copying it. Since the array has static
// storage, the caller may keep the span, or a reference to a row, for as long as the program runs;
// EnglishSetter relies on this when it holds its row by reference.
std::span<const EnglishText> englishTable() {
    return kTable;
}
// Tab captions have a view of their own because they carry no control name or property: the caller
// passes the index straight to pageTabs. It loops up to this span's size, not to the number of
// tabs, so the two counts have to agree.
std::span<const char* const> englishPageCaptions() {
    return kPages;
}

} // namespace orvello
