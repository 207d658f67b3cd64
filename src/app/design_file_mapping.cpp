// The form's design to and from the values of a design file.
#include "app/tform1.h"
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
template <class Kind> Kind& control(ui::ControlRegistry& form, const std::string& name) {
    ui::Control* c = form.find(name);
    Kind* kind = c != nullptr ? ui::controlAs<Kind>(*c) : nullptr;
    if (kind == nullptr) throw std::logic_error("the form has no control " + name);
    return *kind;
}

template <class Kind> Kind& numbered(ui::ControlRegistry& form, const char* prefix, int number) {
    return control<Kind>(form, prefix + std::to_string(number));
}

// The form has no seventeenth spin edit.
constexpr std::array<int, 18> kSpinNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 18, 19};
constexpr std::array<int, 5> kShapeButtonNumbers{7, 6, 5, 4, 3};

// Below this a contour view pixel counts as drawn.
constexpr Colour kDrawnBelow = 16700000;

} // namespace

DesignFile TForm1::designFile() {
    DesignFile d;
    for (int k = 1; k <= kLineRecords; ++k) {
        d.rings[static_cast<std::size_t>(k - 1)] = lines.RingLines[k];
        d.centres[static_cast<std::size_t>(k - 1)] = lines.CentreLines[k];
    }
    DesignVariables& v = d.variables;
    v.RingCharTotal = static_cast<std::int16_t>(lettering.RingCharTotal);
    v.RingCharsPlaced = static_cast<std::int16_t>(lettering.RingCharsPlaced);
    v.ImagePx = static_cast<std::int16_t>(geometry.ImagePx);
    v.SealMm = static_cast<std::int16_t>(geometry.SealMm);
    v.SpareWord = SpareWord;
    v.ContourIsEllipse = contour.ContourIsEllipse != 0;
    v.ShapeTracking = editor.ShapeTracking != 0;
    v.ViewScale = geometry.ViewScale;
    v.SpareTop = lines.SpareTop;
    v.LinesTop = lines.LinesTop;
    v.ParamsTop = lines.ParamsTop;
    v.RingInset = frame.RingInset;
    v.TraceLast = contour.TraceLast;
    v.RadiusXPx = contour.RadiusXPx;
    v.RadiusYPx = contour.RadiusYPx;
    v.AnchorX = editor.AnchorX;
    v.AnchorY = editor.AnchorY;
    v.LastUpX = editor.LastUpX;
    v.LastUpY = editor.LastUpY;
    v.MouseRadius = editor.MouseRadius;
    v.ClickX = editor.ClickX;
    v.ClickY = editor.ClickY;
    v.ContourVertexCount = contour.ContourVertexCount;
    v.SmudgeDx = finishing.SmudgeDx;
    v.SmudgeDy = finishing.SmudgeDy;
    v.InkColour = static_cast<std::int32_t>(finishing.InkColour);
    v.ContourKind = contour.ContourKind;
    v.ShapeTool = contour.ShapeTool;

    const int vertexBytes = blockBytes(contour.ContourVertexCount);
    const int traceBytes = blockBytes(contour.TraceLast);
    d.vertexX =
        cutBlock(kVertexLeadingZeros, vertexBytes, [&](int i) { return contour.ContourX[i]; });
    d.vertexY =
        cutBlock(kVertexLeadingZeros, vertexBytes, [&](int i) { return contour.ContourY[i]; });
    d.vertexGaps =
        cutBlock(kGapLeadingZeros, vertexBytes, [&](int i) { return contour.ContourGap[i]; });
    auto trace = [traceBytes](const auto& points) {
        return cutBlock(0, traceBytes, [&](int i) { return points[static_cast<std::size_t>(i)]; });
    };
    d.traceX = trace(contour.TraceX);
    d.traceY = trace(contour.TraceY);
    d.traceDirs = trace(contour.TraceDir);

    ControlStates& c = d.controls;
    for (int i = 1; i <= 30; ++i)
        c.checkBoxes[static_cast<std::size_t>(i - 1)] =
            numbered<ui::CheckBox>(*this, "CheckBox", i).checked();
    for (std::size_t i = 0; i < kShapeButtonNumbers.size(); ++i)
        c.shapeButtons[i] =
            numbered<ui::Button>(*this, "SpeedButton", kShapeButtonNumbers[i]).down();
    for (int i = 1; i <= 34; ++i)
        c.edits[static_cast<std::size_t>(i - 1)] =
            toCp1251(numbered<ui::Edit>(*this, "Edit", i).text());
    for (std::size_t i = 0; i < kSpinNumbers.size(); ++i)
        c.spins[i] = static_cast<std::int16_t>(
            numbered<ui::SpinEdit>(*this, "SpinEdit", kSpinNumbers[i]).value());
    for (int i = 1; i <= 4; ++i)
        c.trackBars[static_cast<std::size_t>(i - 1)] =
            static_cast<std::int16_t>(numbered<ui::TrackBar>(*this, "TrackBar", i).position());
    for (int i = 1; i <= 24; ++i)
        c.upDowns[static_cast<std::size_t>(i - 1)] =
            static_cast<std::int16_t>(numbered<ui::UpDown>(*this, "UpDown", i).position());

    d.centrePicture = toCp1251(centrePicture.CentrePictureFile);
    d.framePicture = toCp1251(frame.FramePictureFile);
    const Bitmap& view = Image2.picture();
    for (int x = 0; x < kViewSize; ++x)
        for (int y = 0; y < kViewSize; ++y)
            if (view.at(x, y) < kDrawnBelow)
                d.viewPixels.push_back(
                    {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
    return d;
}

void TForm1::applyDesignFile(const DesignFile& d) {
    for (int k = 1; k <= kLineRecords; ++k) {
        lines.RingLines[k] = d.rings[static_cast<std::size_t>(k - 1)];
        lines.CentreLines[k] = d.centres[static_cast<std::size_t>(k - 1)];
    }
    const DesignVariables& v = d.variables;
    lettering.RingCharTotal = static_cast<std::uint16_t>(v.RingCharTotal);
    lettering.RingCharsPlaced = static_cast<std::uint16_t>(v.RingCharsPlaced);
    geometry.ImagePx = static_cast<std::uint16_t>(v.ImagePx);
    geometry.SealMm = static_cast<std::uint16_t>(v.SealMm);
    SpareWord = v.SpareWord;
    contour.ContourIsEllipse = v.ContourIsEllipse ? 1 : 0;
    editor.ShapeTracking = v.ShapeTracking ? 1 : 0;
    geometry.ViewScale = v.ViewScale;
    frame.RingInset = v.RingInset;
    contour.TraceLast = v.TraceLast;
    contour.RadiusXPx = v.RadiusXPx;
    contour.RadiusYPx = v.RadiusYPx;
    editor.AnchorX = v.AnchorX;
    editor.AnchorY = v.AnchorY;
    editor.LastUpX = v.LastUpX;
    editor.LastUpY = v.LastUpY;
    editor.MouseRadius = v.MouseRadius;
    editor.ClickX = v.ClickX;
    editor.ClickY = v.ClickY;
    contour.ContourVertexCount = v.ContourVertexCount;
    finishing.SmudgeDx = v.SmudgeDx;
    finishing.SmudgeDy = v.SmudgeDy;
    finishing.InkColour = static_cast<Colour>(v.InkColour);
    contour.ContourKind = v.ContourKind;
    contour.ShapeTool = v.ShapeTool;

    applyBlock(d.vertexX, kVertexLeadingZeros,
               [&](int i) -> std::int32_t& { return contour.ContourX[i]; });
    applyBlock(d.vertexY, kVertexLeadingZeros,
               [&](int i) -> std::int32_t& { return contour.ContourY[i]; });
    applyBlock(d.vertexGaps, kGapLeadingZeros,
               [&](int i) -> std::int32_t& { return contour.ContourGap[i]; });
    auto trace = [](const IntBlock& block, auto& points) {
        applyBlock(block, 0,
                   [&](int i) -> std::int32_t& { return points[static_cast<std::size_t>(i)]; });
    };
    trace(d.traceX, contour.TraceX);
    trace(d.traceY, contour.TraceY);
    trace(d.traceDirs, contour.TraceDir);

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
    for (int i = 1; i <= 30; ++i)
        apply(
            [&] {
                numbered<ui::CheckBox>(*this, "CheckBox", i)
                    .setChecked(c.checkBoxes[static_cast<std::size_t>(i - 1)]);
            },
            "CheckBox" + std::to_string(i));
    for (std::size_t i = 0; i < kShapeButtonNumbers.size(); ++i)
        numbered<ui::Button>(*this, "SpeedButton", kShapeButtonNumbers[i])
            .setDown(c.shapeButtons[i]);
    for (int i = 1; i <= 34; ++i)
        apply(
            [&] {
                numbered<ui::Edit>(*this, "Edit", i)
                    .setText(fromCp1251(c.edits[static_cast<std::size_t>(i - 1)]));
            },
            "Edit" + std::to_string(i));
    for (std::size_t i = 0; i < kSpinNumbers.size(); ++i)
        apply(
            [&] {
                numbered<ui::SpinEdit>(*this, "SpinEdit", kSpinNumbers[i]).setValue(c.spins[i]);
            },
            "SpinEdit" + std::to_string(kSpinNumbers[i]));
    for (int i = 1; i <= 4; ++i)
        apply(
            [&] {
                numbered<ui::TrackBar>(*this, "TrackBar", i)
                    .setPosition(c.trackBars[static_cast<std::size_t>(i - 1)]);
            },
            "TrackBar" + std::to_string(i));
    // Last, so they overwrite what the field handlers derived.
    for (int i = 1; i <= 24; ++i)
        numbered<ui::UpDown>(*this, "UpDown", i)
            .setPosition(c.upDowns[static_cast<std::size_t>(i - 1)]);

    centrePicture.CentrePictureFile = fromCp1251(d.centrePicture);
    frame.FramePictureFile = fromCp1251(d.framePicture);

    retraceLoadedOutline(d);
    shapes_.clearing();
    Bitmap& view = Image2.picture();
    for (const ViewPixel p : d.viewPixels)
        view.setPixel(p.x, p.y, kBlack);

    lines.RingTop = lines.CentreTop = 1;
    lines.SpareTop = lines.ParamsTop = lines.LinesTop = 1;
    loadlines();
    loadlinesp();
    loadlinesc();

    // A picture that cannot be read keeps the previous one on screen; the
    // design's name for it stays, so saving again keeps the reference. A
    // design without a picture name has nothing to load.
    if (!centrePicture.CentrePictureFile.empty())
        apply([&] { loadbmp(centrePicture.CentrePictureFile); }, said("эмблема", "emblem"));
    if (!frame.FramePictureFile.empty())
        apply([&] { loadbmp2(frame.FramePictureFile); }, said("рамка", "frame"));
    if (!refused.empty()) throw DesignFileError(refused, refusedRussian);
}

} // namespace orvello
