// The form's design to and from the values of a design file.
#include "app/main_window.h"
#include "paramfile/control_order.h"
#include "paramfile/o70_codec.h"
#include "paramfile/outline_blocks.h"
#include "platform/cp1251.h"
#include "platform/user_error.h"

#include <array>
#include <stdexcept>
#include <string>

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
        d.rings[static_cast<std::size_t>(k - 1)] = lines.ringLines[k];
        d.centres[static_cast<std::size_t>(k - 1)] = lines.centreLines[k];
    }
    DesignVariables& v = d.variables;
    v.ringCharTotal = static_cast<std::int16_t>(lettering.ringCharTotal);
    v.ringCharsPlaced = static_cast<std::int16_t>(lettering.ringCharsPlaced);
    v.sealPx = static_cast<std::int16_t>(geometry.sealPx);
    v.sealMm = static_cast<std::int16_t>(geometry.sealMm);
    v.spareWord = spareWord;
    v.isEllipse = contour.isEllipse != 0;
    v.shapeTracking = editor.shapeTracking != 0;
    v.viewScale = geometry.viewScale;
    v.spareTop = lines.spareTop;
    v.ringLinesTop = lines.ringLinesTop;
    v.ringParamsTop = lines.ringParamsTop;
    v.ringInset = frame.ringInset;
    v.traceLast = contour.traceLast;
    v.radiusXPx = contour.radiusXPx;
    v.radiusYPx = contour.radiusYPx;
    v.anchorX = editor.anchorX;
    v.anchorY = editor.anchorY;
    v.lastUpX = editor.lastUpX;
    v.lastUpY = editor.lastUpY;
    v.mouseRadius = editor.mouseRadius;
    v.clickX = editor.clickX;
    v.clickY = editor.clickY;
    v.vertexCount = contour.vertexCount;
    v.chordBiasDx = finishing.chordBiasDx;
    v.chordBiasDy = finishing.chordBiasDy;
    v.inkColour = static_cast<std::int32_t>(finishing.inkColour);
    v.contourKind = static_cast<std::uint8_t>(contour.kind);
    v.shapeTool = static_cast<std::uint8_t>(contour.shapeTool);

    const int vertexBytes = blockBytes(contour.vertexCount);
    const int traceBytes = blockBytes(contour.traceLast);
    d.vertexX =
        cutBlock(kVertexLeadingZeros, vertexBytes, [&](int i) { return contour.vertexX[i]; });
    d.vertexY =
        cutBlock(kVertexLeadingZeros, vertexBytes, [&](int i) { return contour.vertexY[i]; });
    d.vertexGaps =
        cutBlock(kGapLeadingZeros, vertexBytes, [&](int i) { return contour.segmentGap[i]; });
    auto trace = [traceBytes](const auto& points) {
        return cutBlock(0, traceBytes, [&](int i) { return points[static_cast<std::size_t>(i)]; });
    };
    d.traceX = trace(contour.traceX);
    d.traceY = trace(contour.traceY);
    d.traceDirs = trace(contour.traceDir);

    ControlStates& c = d.controls;
    for (std::size_t i = 0; i < kCheckBoxOrder.size(); ++i)
        c.checkBoxes[i] = control<ui::CheckBox>(*this, kCheckBoxOrder[i]).checked();
    for (std::size_t i = 0; i < kShapeButtonOrder.size(); ++i)
        c.shapeButtons[i] = control<ui::Button>(*this, kShapeButtonOrder[i]).down();
    for (std::size_t i = 0; i < kEditOrder.size(); ++i)
        c.edits[i] = toCp1251(control<ui::Edit>(*this, kEditOrder[i]).text());
    for (std::size_t i = 0; i < kSpinOrder.size(); ++i)
        c.spins[i] = static_cast<std::int16_t>(control<ui::SpinEdit>(*this, kSpinOrder[i]).value());
    for (std::size_t i = 0; i < kSliderOrder.size(); ++i)
        c.trackBars[i] =
            static_cast<std::int16_t>(control<ui::TrackBar>(*this, kSliderOrder[i]).position());
    for (std::size_t i = 0; i < kStepperOrder.size(); ++i)
        c.upDowns[i] =
            static_cast<std::int16_t>(control<ui::UpDown>(*this, kStepperOrder[i]).position());

    d.emblemFile = toCp1251(emblem.emblemFile);
    d.framePictureFile = toCp1251(frame.framePictureFile);
    const Bitmap& view = contourViewImage.picture();
    for (int x = 0; x < kViewSize; ++x)
        for (int y = 0; y < kViewSize; ++y)
            if (view.at(x, y) < kDrawnBelow)
                d.viewPixels.push_back(
                    {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
    return d;
}

void MainWindow::applyDesignFile(const DesignFile& d) {
    for (int k = 1; k <= kLineRecords; ++k) {
        lines.ringLines[k] = d.rings[static_cast<std::size_t>(k - 1)];
        lines.centreLines[k] = d.centres[static_cast<std::size_t>(k - 1)];
    }
    const DesignVariables& v = d.variables;
    lettering.ringCharTotal = static_cast<std::uint16_t>(v.ringCharTotal);
    lettering.ringCharsPlaced = static_cast<std::uint16_t>(v.ringCharsPlaced);
    geometry.sealPx = static_cast<std::uint16_t>(v.sealPx);
    geometry.sealMm = static_cast<std::uint16_t>(v.sealMm);
    spareWord = v.spareWord;
    contour.isEllipse = v.isEllipse ? 1 : 0;
    editor.shapeTracking = v.shapeTracking ? 1 : 0;
    geometry.viewScale = v.viewScale;
    frame.ringInset = v.ringInset;
    contour.traceLast = v.traceLast;
    contour.radiusXPx = v.radiusXPx;
    contour.radiusYPx = v.radiusYPx;
    editor.anchorX = v.anchorX;
    editor.anchorY = v.anchorY;
    editor.lastUpX = v.lastUpX;
    editor.lastUpY = v.lastUpY;
    editor.mouseRadius = v.mouseRadius;
    editor.clickX = v.clickX;
    editor.clickY = v.clickY;
    contour.vertexCount = v.vertexCount;
    finishing.chordBiasDx = v.chordBiasDx;
    finishing.chordBiasDy = v.chordBiasDy;
    finishing.inkColour = static_cast<Colour>(v.inkColour);
    contour.kind = static_cast<ShapeCode>(v.contourKind);
    contour.shapeTool = static_cast<ShapeCode>(v.shapeTool);

    applyBlock(d.vertexX, kVertexLeadingZeros,
               [&](int i) -> std::int32_t& { return contour.vertexX[i]; });
    applyBlock(d.vertexY, kVertexLeadingZeros,
               [&](int i) -> std::int32_t& { return contour.vertexY[i]; });
    applyBlock(d.vertexGaps, kGapLeadingZeros,
               [&](int i) -> std::int32_t& { return contour.segmentGap[i]; });
    auto trace = [](const IntBlock& block, auto& points) {
        applyBlock(block, 0,
                   [&](int i) -> std::int32_t& { return points[static_cast<std::size_t>(i)]; });
    };
    trace(d.traceX, contour.traceX);
    trace(d.traceY, contour.traceY);
    trace(d.traceDirs, contour.traceDir);

    // The controls take their values as a user's change would, so their
    // handlers run; the values handlers refuse are reported together at the
    // end, each with the field it was meant for, on one line.
    std::string refused;
    std::string refusedRussian;
    auto apply = [&](auto&& step, const std::string& field) {
        try {
            step();
        } catch (const UserError& e) {
            const char* separator = refused.empty() ? "" : "; ";
            refused += separator + field + ": " + oneLine(e.what());
            refusedRussian += separator + field + ": " + oneLine(e.russian());
        }
    };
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
    each(kEditOrder, [&](std::size_t i) {
        control<ui::Edit>(*this, kEditOrder[i]).setText(fromCp1251(c.edits[i]));
    });
    each(kSpinOrder,
         [&](std::size_t i) { control<ui::SpinEdit>(*this, kSpinOrder[i]).setValue(c.spins[i]); });
    each(kSliderOrder, [&](std::size_t i) {
        control<ui::TrackBar>(*this, kSliderOrder[i]).setPosition(c.trackBars[i]);
    });
    // Last, so they overwrite what the field handlers derived.
    for (std::size_t i = 0; i < kStepperOrder.size(); ++i)
        control<ui::UpDown>(*this, kStepperOrder[i]).setPosition(c.upDowns[i]);

    emblem.emblemFile = fromCp1251(d.emblemFile);
    frame.framePictureFile = fromCp1251(d.framePictureFile);

    retraceLoadedOutline(d);
    shapes_.clearContourView();
    Bitmap& view = contourViewImage.picture();
    for (const ViewPixel p : d.viewPixels)
        view.setPixel(p.x, p.y, kBlack);

    lines.ringTop = lines.centreTop = 1;
    lines.spareTop = lines.ringParamsTop = lines.ringLinesTop = 1;
    showRingLineRows();
    showRingParamRows();
    showCentreLineRows();

    // A picture that cannot be read keeps the previous one on screen; the
    // design's name for it stays, so saving again keeps the reference. A
    // design without a picture name has nothing to load.
    if (!emblem.emblemFile.empty())
        apply([&] { loadEmblem(emblem.emblemFile); }, said("эмблема", "emblem"));
    if (!frame.framePictureFile.empty())
        apply([&] { loadFramePicture(frame.framePictureFile); }, said("рамка", "frame"));
    if (!refused.empty()) throw DesignFileError(refused, refusedRussian);
}

} // namespace orvello
