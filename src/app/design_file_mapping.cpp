// The form's design to and from the values of a design file.
#include "app/main_window.h"
#include "paramfile/control_order.h"
#include "paramfile/o70_codec.h"
#include "paramfile/outline_blocks.h"
#include "platform/user_error.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvello {

namespace {

// The controls of the file's control section, by name, in file order.
template <class Kind> Kind& control(ui::ControlRegistry& form, std::string_view name) {
    ui::Control* c = form.find(name);
    Kind* kind = c != nullptr ? ui::controlAs<Kind>(*c) : nullptr;
    if (kind == nullptr) throw std::logic_error("the form has no control " + std::string(name));
    return *kind;
}

// Below this a contour view pixel counts as drawn.
constexpr Colour kDrawnBelow = 16700000;

} // namespace

DesignFile MainWindow::designFile() {
    DesignFile d;
    for (int k = 1; k <= kLineRecords; ++k) {
        d.rings[static_cast<std::size_t>(k - 1)] = design.lines.ringLines[k];
        d.centres[static_cast<std::size_t>(k - 1)] = design.lines.centreLines[k];
    }
    DesignVariables& v = d.variables;
    v.ringCharTotal = static_cast<std::int16_t>(lastRender.ringCharTotal);
    v.ringCharsPlaced = static_cast<std::int16_t>(lastRender.ringCharsPlaced);
    v.sealPx = static_cast<std::int16_t>(design.geometry.sealPx);
    v.sealMm = static_cast<std::int16_t>(design.geometry.sealMm);
    v.isEllipse = design.contour.isEllipse != 0;
    v.shapeTracking = design.editor.shapeTracking != 0;
    v.viewScale = design.geometry.viewScale;
    v.ringLinesTop = design.lines.ringLinesTop;
    v.ringParamsTop = design.lines.ringParamsTop;
    v.ringInset = lastRender.ringInset;
    v.traceLast = design.contour.traceLast;
    v.radiusXPx = design.contour.radiusXPx;
    v.radiusYPx = design.contour.radiusYPx;
    v.anchorX = design.editor.anchorX;
    v.anchorY = design.editor.anchorY;
    v.lastUpX = design.editor.lastUpX;
    v.lastUpY = design.editor.lastUpY;
    v.mouseRadius = design.editor.mouseRadius;
    v.clickX = design.editor.clickX;
    v.clickY = design.editor.clickY;
    v.vertexCount = design.contour.vertexCount;
    v.chordBiasDx = design.chordBiasDx;
    v.chordBiasDy = design.chordBiasDy;
    v.layoutFlags = static_cast<std::int16_t>(
        (ringParamsPage.ringClassicLayoutCheck.checked() ? 0 : kNewLayoutFlag) |
        (centrePage.emblemHalftoneCheck.checked() ? kHalftoneFlag : 0));
    v.inkColour = static_cast<std::int32_t>(design.inkColour);
    v.contourKind = static_cast<std::uint8_t>(design.contour.kind);
    v.shapeTool = static_cast<std::uint8_t>(design.contour.shapeTool);

    const int vertexBytes = blockBytes(design.contour.vertexCount);
    const int traceBytes = blockBytes(design.contour.traceLast);
    d.vertexX = cutBlock(kVertexLeadingZeros, vertexBytes,
                         [&](int i) { return design.contour.vertexX[i]; });
    d.vertexY = cutBlock(kVertexLeadingZeros, vertexBytes,
                         [&](int i) { return design.contour.vertexY[i]; });
    d.vertexGaps = cutBlock(kGapLeadingZeros, vertexBytes,
                            [&](int i) { return design.contour.segmentGap[i]; });
    auto trace = [traceBytes](const auto& points) {
        return cutBlock(0, traceBytes, [&](int i) { return points[static_cast<std::size_t>(i)]; });
    };
    d.traceX = trace(design.contour.traceX);
    d.traceY = trace(design.contour.traceY);
    d.traceDirs = trace(design.contour.traceDir);

    ControlStates& c = d.controls;
    for (std::size_t i = 0; i < kCheckBoxOrder.size(); ++i)
        c.checkBoxes[i] = control<ui::CheckBox>(*this, kCheckBoxOrder[i]).checked();
    for (std::size_t i = 0; i < kShapeButtonOrder.size(); ++i)
        c.shapeButtons[i] = control<ui::Button>(*this, kShapeButtonOrder[i]).down();
    for (std::size_t i = 0; i < kEditOrder.size(); ++i)
        c.edits[i] = control<ui::Edit>(*this, kEditOrder[i]).text();
    for (std::size_t i = 0; i < kSpinOrder.size(); ++i)
        c.spins[i] = static_cast<std::int16_t>(control<ui::SpinEdit>(*this, kSpinOrder[i]).value());
    for (std::size_t i = 0; i < kSliderOrder.size(); ++i)
        c.trackBars[i] =
            static_cast<std::int16_t>(control<ui::TrackBar>(*this, kSliderOrder[i]).position());
    for (std::size_t i = 0; i < kStepperOrder.size(); ++i)
        c.upDowns[i] =
            static_cast<std::int16_t>(control<ui::UpDown>(*this, kStepperOrder[i]).position());

    d.emblemFile = design.emblemFile;
    d.framePictureFile = design.framePictureFile;
    d.viewPixels = drawnViewPixels();
    return d;
}

std::vector<ViewPixel> MainWindow::drawnViewPixels() const {
    std::vector<ViewPixel> drawn;
    const Bitmap& view = shapePage.contourViewImage.picture();
    for (int x = 0; x < kViewSize; ++x)
        for (int y = 0; y < kViewSize; ++y)
            if (view.at(x, y) < kDrawnBelow)
                drawn.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
    return drawn;
}

void MainWindow::applyDesignFile(const DesignFile& d, std::span<const std::uint8_t> emblemBytes,
                                 std::span<const std::uint8_t> frameBytes) {
    // A design loads as into a fresh window: the sliders start from their
    // start positions, so the ink they give does not hang on the design
    // loaded before (a file whose ink word and sliders differ took the
    // word after one design and the sliders after another).
    createPage.showInk(kBlack);
    for (int k = 1; k <= kLineRecords; ++k) {
        design.lines.ringLines[k] = d.rings[static_cast<std::size_t>(k - 1)];
        design.lines.centreLines[k] = d.centres[static_cast<std::size_t>(k - 1)];
    }
    const DesignVariables& v = d.variables;
    lastRender.ringCharTotal = static_cast<std::uint16_t>(v.ringCharTotal);
    lastRender.ringCharsPlaced = static_cast<std::uint16_t>(v.ringCharsPlaced);
    design.geometry.sealPx = static_cast<std::uint16_t>(v.sealPx);
    design.geometry.sealMm = static_cast<std::uint16_t>(v.sealMm);
    design.contour.isEllipse = v.isEllipse ? 1 : 0;
    design.editor.shapeTracking = v.shapeTracking ? 1 : 0;
    design.geometry.viewScale = v.viewScale;
    lastRender.ringInset = v.ringInset;
    design.contour.traceLast = v.traceLast;
    design.contour.radiusXPx = v.radiusXPx;
    design.contour.radiusYPx = v.radiusYPx;
    design.editor.anchorX = v.anchorX;
    design.editor.anchorY = v.anchorY;
    design.editor.lastUpX = v.lastUpX;
    design.editor.lastUpY = v.lastUpY;
    design.editor.mouseRadius = v.mouseRadius;
    design.editor.clickX = v.clickX;
    design.editor.clickY = v.clickY;
    design.contour.vertexCount = v.vertexCount;
    design.chordBiasDx = v.chordBiasDx;
    design.chordBiasDy = v.chordBiasDy;
    ringParamsPage.ringClassicLayoutCheck.setChecked((v.layoutFlags & kNewLayoutFlag) == 0);
    centrePage.emblemHalftoneCheck.setChecked((v.layoutFlags & kHalftoneFlag) != 0);
    design.inkColour = static_cast<Colour>(v.inkColour);
    design.contour.kind = static_cast<ShapeCode>(v.contourKind);
    design.contour.shapeTool = static_cast<ShapeCode>(v.shapeTool);

    applyBlock(d.vertexX, kVertexLeadingZeros,
               [&](int i) -> std::int32_t& { return design.contour.vertexX[i]; });
    applyBlock(d.vertexY, kVertexLeadingZeros,
               [&](int i) -> std::int32_t& { return design.contour.vertexY[i]; });
    applyBlock(d.vertexGaps, kGapLeadingZeros,
               [&](int i) -> std::int32_t& { return design.contour.segmentGap[i]; });
    auto trace = [](const IntBlock& block, auto& points) {
        applyBlock(block, 0,
                   [&](int i) -> std::int32_t& { return points[static_cast<std::size_t>(i)]; });
    };
    trace(d.traceX, design.contour.traceX);
    trace(d.traceY, design.contour.traceY);
    trace(d.traceDirs, design.contour.traceDir);

    // The controls take their values as a user's change would, so their
    // handlers run; the values handlers refuse are reported together at the
    // end, each with the field it was meant for, on one line.
    std::string refused;
    std::string refusedRussian;
    // Each language's message names the field in its own words.
    auto applyNamed = [&](auto&& step, const std::string& english, const std::string& russian) {
        try {
            step();
        } catch (const UserError& e) {
            const char* separator = refused.empty() ? "" : "; ";
            refused += separator + english + ": " + oneLine(e.what());
            refusedRussian += separator + russian + ": " + oneLine(e.russian());
        }
    };
    auto apply = [&](auto&& step, const std::string& field) { applyNamed(step, field, field); };
    const ControlStates& c = d.controls;
    // Each value through its control, so the handlers derive what they do on
    // a change; a value a control refuses is named by the control.
    auto each = [&](const auto& order, auto&& set) {
        for (std::size_t i = 0; i < order.size(); ++i)
            apply([&] { set(i); }, std::string(order[i]));
    };
    each(kCheckBoxOrder, [&](std::size_t i) {
        control<ui::CheckBox>(*this, kCheckBoxOrder[i]).setChecked(c.checkBoxes[i]);
    });
    for (std::size_t i = 0; i < kShapeButtonOrder.size(); ++i)
        control<ui::Button>(*this, kShapeButtonOrder[i]).setDown(c.shapeButtons[i]);
    each(kEditOrder,
         [&](std::size_t i) { control<ui::Edit>(*this, kEditOrder[i]).setText(c.edits[i]); });
    each(kSpinOrder,
         [&](std::size_t i) { control<ui::SpinEdit>(*this, kSpinOrder[i]).setValue(c.spins[i]); });
    each(kSliderOrder, [&](std::size_t i) {
        control<ui::TrackBar>(*this, kSliderOrder[i]).setPosition(c.trackBars[i]);
    });
    // Last, so they overwrite what the field handlers derived.
    for (std::size_t i = 0; i < kStepperOrder.size(); ++i)
        control<ui::UpDown>(*this, kStepperOrder[i]).setPosition(c.upDowns[i]);

    design.emblemFile = d.emblemFile;
    design.framePictureFile = d.framePictureFile;

    // What was done to the last seal belongs to the design that was open.
    createPage.finishing.steps.clear();
    createPage.showFinishingSteps();
    retraceLoadedOutline(d);
    // An undo or redo that leaves the outline view as it is does not draw it
    // again: it would come back black with its cross drawn anew.
    if (!restoring_ || d.viewPixels != drawnViewPixels()) {
        shapePage.shapes().clearContourView();
        Bitmap& view = shapePage.contourViewImage.picture();
        for (const ViewPixel p : d.viewPixels)
            view.setPixel(p.x, p.y, kBlack);
    }

    design.lines.ringTop = design.lines.centreTop = 1;
    design.lines.ringParamsTop = design.lines.ringLinesTop = 1;
    ringLinesPage.showRingLineRows();
    ringParamsPage.showRingParamRows();
    centrePage.showCentreLineRows();

    // A picture that cannot be read keeps the previous one on screen; the
    // design's name for it stays, so saving again keeps the reference. A
    // design without a picture name has nothing to load. Pictures the design
    // brought inside it are taken from there.
    design.emblemCarried.clear();
    design.framePictureCarried.clear();
    if (!design.emblemFile.empty())
        applyNamed([&] { centrePage.loadEmblem(design.emblemFile, emblemBytes); }, "emblem",
                   "эмблема");
    if (!design.framePictureFile.empty())
        applyNamed([&] { shapePage.loadFramePicture(design.framePictureFile, frameBytes); },
                   "frame", "рамка");
    if (!refused.empty()) throw DesignFileError(refused, refusedRussian);
}

} // namespace orvello
