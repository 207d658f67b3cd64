#include "app/die_export.h"

#include "app/kept_settings.h"
#include "app/main_window.h"
#include "contour/shapes.h"
#include "platform/file_io.h"
#include "platform/numbers.h"
#include "platform/user_error.h"
#include "render/create.h"
#include "render/die_relief.h"
#include "render/drawing_painter.h"
#include "render/layer_trace.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace orvello {

namespace {

constexpr double kMmPerInch = 25.4;

// The side of the largest painted die: a bitmap of 576 MB.
constexpr double kMostPaintedSide = 12000;

void checkDieOptions(const DieOptions& o, const SealGeometry& g) {
    if (o.dpi < kLeastDieDpi || o.dpi > kMostDieDpi)
        throw UserError("The resolution must lie between " + std::to_string(kLeastDieDpi) +
                            " and " + std::to_string(kMostDieDpi) + " dpi.",
                        "Разрешение должно быть от " + std::to_string(kLeastDieDpi) + " до " +
                            std::to_string(kMostDieDpi) + " dpi.");
    if (!(o.marginMm >= 0 && o.marginMm <= 50))
        throw UserError("The margin must lie between 0 and 50 mm.",
                        "Поля должны быть от 0 до 50 мм.");
    if (!(o.shoulderMm >= 0 && o.shoulderMm <= 5))
        throw UserError("The shoulder must lie between 0 and 5 mm.",
                        "Плечи должны быть от 0 до 5 мм.");
    const double whole = (g.sealMm + 2 * o.marginMm) * o.dpi / kMmPerInch;
    if (whole > kMostPaintedSide)
        throw UserError("A die of " + formatDecimal(roundTenth(g.sealMm + 2 * o.marginMm)) +
                            " mm is too large for " + std::to_string(o.dpi) +
                            " dpi; choose a lower resolution or a narrower margin.",
                        "Штамп " + formatDecimal(roundTenth(g.sealMm + 2 * o.marginMm)) +
                            " мм слишком велик для " + std::to_string(o.dpi) +
                            " dpi; выберите разрешение меньше или поля уже.");
}

// A die that lost letters is never written: each ring must hold every glyph
// the window's seal of the design holds, and grown with the die, at least
// half their ink (letters set in a heap or shrunk to dots are lost too); a
// drawing of the die must hold each of them as an outline.
void checkEveryGlyph(const std::vector<RingGlyphs>& shown, const std::vector<RingGlyphs>& held,
                     double area, const SealDrawing* drawing) {
    for (std::size_t ring = 1; ring < shown.size(); ++ring) {
        const RingGlyphs& window = shown[ring];
        const RingGlyphs die = ring < held.size() ? held[ring] : RingGlyphs{};
        const auto outlined =
            drawing == nullptr
                ? die.glyphs
                : std::ranges::count_if(drawing->items, [ring](const auto& item) {
                      const auto* shape = std::get_if<DrawnShape>(&item);
                      return shape != nullptr && static_cast<std::size_t>(shape->ring) == ring;
                  });
        if (die.glyphs >= window.glyphs && outlined >= window.glyphs &&
            static_cast<double>(die.ink) >= 0.5 * area * static_cast<double>(window.ink))
            continue;
        const std::string n = std::to_string(ring);
        throw UserError("The die would not hold the letters of ring " + n +
                            " as the seal shows them; it was not written.",
                        "Штамп не передал бы знаки кольца " + n +
                            " так, как их показывает печать; он не записан.");
    }
}

// Ink black, paper white, whatever the seal's colours.
void blackAndWhite(Bitmap& seal) {
    for (int y = 0; y < seal.height(); ++y)
        for (Colour& c : seal.row(y))
            c = c == kWhite ? kWhite : kBlack;
}

// The seal's ink black, standing on the shoulders the options ask for.
void blackWithShoulders(Bitmap& seal, const DieOptions& o) {
    blackAndWhite(seal);
    addShoulders(seal, o.shoulderMm * o.dpi / kMmPerInch, o.roundedShoulder);
}

// A die a byte a dot, margins included, turned to white on black and
// mirrored as the options say.
void invertAndMirror(GreyPlane& plane, const DieOptions& o) {
    for (int y = 0; y < plane.height; ++y) {
        std::uint8_t* row = plane.row(y);
        if (o.negative)
            for (int x = 0; x < plane.width; ++x)
                row[x] = static_cast<std::uint8_t>(255 - row[x]);
        if (o.mirror) std::reverse(row, row + plane.width);
    }
}

// The window's finishing steps done again to the die, from the window's
// outline, so the ageing lands where the window shows it.
void finishAsTheWindow(MainWindow& form, Bitmap& seal, double dieScale, ProgressSink& progress) {
    const std::vector<FinishingStep>& steps = form.createPage.finishing.steps;
    const bool turns = std::ranges::any_of(
        steps, [](const FinishingStep& s) { return s.kind == FinishingKind::Rotate; });
    Bitmap scratch = turns ? Bitmap(seal.width(), seal.height()) : Bitmap();
    replayFinishingSteps(seal, steps,
                         {scratch, form.design.contour, form.trig, progress, dieScale});
}

} // namespace

// Without a margin the seal becomes the die in place: at 2400 dpi a second
// bitmap is 57 MB more to clear and fill.
Bitmap finishedDie(Bitmap seal, const DieOptions& o) {
    const int margin = pixelsAt(o.marginMm, o.dpi);
    blackWithShoulders(seal, o);
    const Colour paper = o.negative ? kBlack : kWhite;
    Bitmap die = margin == 0 ? Bitmap()
                             : Bitmap(seal.width() + 2 * margin, seal.height() + 2 * margin, paper);
    for (int y = 0; y < seal.height(); ++y) {
        const auto row = seal.row(y);
        if (o.negative)
            for (Colour& c : row)
                c = greyOf(255 - static_cast<int>(c & 0xFF));
        if (o.mirror) std::reverse(row.begin(), row.end());
        if (margin != 0)
            std::copy(row.begin(), row.end(),
                      die.row(y + margin).begin() + static_cast<std::ptrdiff_t>(margin));
    }
    return margin == 0 ? std::move(seal) : std::move(die);
}

int pixelsAt(double mm, int dpi) {
    return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

Design scaledDesign(const Design& design, int sealPx, const TrigTables& trig) {
    Design s = design;
    const double k = static_cast<double>(sealPx) / design.geometry.sealPx;
    s.geometry.sealPx = static_cast<std::uint16_t>(sealPx);
    s.geometry.viewScale = design.geometry.viewScale * k;
    s.geometry.dieScale = design.geometry.dieScale * k;
    ContourState& c = s.contour;
    ui::Image view(nullptr, "dieContourView", {}, kViewSize, kViewSize);
    ContourShapes shapes(c, s.geometry, trig, view);
    if (c.isEllipse != 0) {
        // Traced from the view radii the seal radii came from.
        shapes.traceEllipticContour(design.contour.radiusXPx / design.geometry.viewScale,
                                    design.contour.radiusYPx / design.geometry.viewScale);
        return s;
    }
    auto scaled = [k](std::int32_t v) { return static_cast<std::int32_t>(std::lround(v * k)); };
    for (int i = 0; i <= c.vertexCount + 1 && i <= kMaxVertices + 1; ++i) {
        c.vertexX[i] = scaled(design.contour.vertexX[i]);
        c.vertexY[i] = scaled(design.contour.vertexY[i]);
    }
    c.radiusXPx = scaled(design.contour.radiusXPx);
    c.radiusYPx = scaled(design.contour.radiusYPx);
    shapes.retraceVertexContour();
    return s;
}

namespace {

// A halftone's dots at the die's own resolution, not the window's grown:
// the seal drawn again at the die's size for them alone.
std::optional<PaintedLayer> dotsAtSide(MainWindow& form, const Design& design, int side,
                                       ProgressSink& progress) {
    if (!design.emblem.enabled || !design.emblem.halftone) return std::nullopt;
    const Design die = scaledDesign(design, side, form.trig);
    Bitmap seal(side, side);
    GlyphPainter glyphs(form.desktop().text());
    SealDrawing fine;
    renderSeal(die, seal, glyphs, progress, &fine);
    for (DrawingItem& item : fine.items)
        if (auto* layer = std::get_if<PaintedLayer>(&item); layer != nullptr && layer->dots)
            return std::move(*layer);
    return std::nullopt;
}

// Where a die's dots are painted: a bitmap in the seal's ink, or a plane of
// grey a byte a dot; none when only the die's drawing is wanted.
struct DotPainter {
    std::function<void(const PaintedLayer&)> layer;
    std::function<std::vector<long long>(const std::vector<DrawnShape>&, double scale)> shapes;
};

// Today's layout is set once, on the window's seal; the die paints that
// seal's drawing larger, so its letters stand exactly where the window
// shows them, drawn from their outlines at the die's resolution. A drawing
// alone is checked by its outlines: the window's every glyph must be one.
void paintedDie(MainWindow& form, const Design& design, int side, SealDrawing* drawing,
                ProgressSink& progress, const DotPainter* dots) {
    Bitmap window(design.geometry.sealPx, design.geometry.sealPx);
    GlyphPainter glyphs(form.desktop().text());
    SealDrawing laid;
    const RenderOutcome shown = renderSeal(design, window, glyphs, progress, &laid);
    const std::optional<PaintedLayer> fine = dotsAtSide(form, design, side, progress);
    const double scale = static_cast<double>(side) / design.geometry.sealPx;
    std::vector<RingGlyphs> held(shown.ringGlyphs.size());
    for (DrawingItem& item : laid.items) {
        auto* layer = std::get_if<PaintedLayer>(&item);
        if (layer != nullptr && layer->dots && fine) {
            if (dots != nullptr) dots->layer(*fine);
            // The drawing keeps the fine dots too, each a die's pixel.
            *layer = *fine;
            layer->unit = 1 / scale;
            continue;
        }
        if (dots == nullptr) continue;
        const std::vector<DrawnShape> shapes = itemShapes(item);
        const std::vector<long long> inked = dots->shapes(shapes, scale);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const auto ring = static_cast<std::size_t>(shapes[i].ring);
            if (ring == 0 || ring >= held.size() || inked[i] == 0) continue;
            ++held[ring].glyphs;
            held[ring].ink += inked[i];
        }
    }
    if (dots != nullptr)
        checkEveryGlyph(shown.ringGlyphs, held, scale * scale, nullptr);
    else
        checkEveryGlyph(shown.ringGlyphs, shown.ringGlyphs, 1, &laid);
    if (drawing != nullptr) *drawing = std::move(laid);
}

// Today's die painted in the seal's ink on a bitmap of `side` pixels.
DrawnDie paintedDieBitmap(MainWindow& form, const Design& design, int side, SealDrawing* drawing,
                          ProgressSink& progress) {
    DrawnDie drawn{Bitmap(side, side),
                   design.geometry.dieScale * (static_cast<double>(side) / design.geometry.sealPx)};
    const Colour ink = design.inkColour;
    const DotPainter onBitmap{
        [&drawn, ink](const PaintedLayer& layer) { paintLayer(layer, drawn.seal, ink); },
        [&drawn, ink](const std::vector<DrawnShape>& shapes, double scale) {
            return paintShapes(shapes, scale, drawn.seal, ink);
        }};
    paintedDie(form, design, side, drawing, progress, &onBitmap);
    return drawn;
}

// The seal at `side` pixels: today's layout painted from the window's
// drawing, the classic one drawn again by its own rules at that size.
DrawnDie sealAtSide(MainWindow& form, const Design& design, int side, SealDrawing* drawing,
                    ProgressSink& progress) {
    if (!design.rings.classicLayout) return paintedDieBitmap(form, design, side, drawing, progress);
    const Design die = scaledDesign(design, side, form.trig);
    DrawnDie drawn{Bitmap(side, side), die.geometry.dieScale};
    GlyphPainter glyphs(form.desktop().text());
    const RenderOutcome outcome = renderSeal(die, drawn.seal, glyphs, progress, drawing);
    Bitmap window(design.geometry.sealPx, design.geometry.sealPx);
    const RenderOutcome shown = renderSeal(design, window, glyphs, progress);
    checkEveryGlyph(shown.ringGlyphs, outcome.ringGlyphs,
                    die.geometry.dieScale * die.geometry.dieScale, drawing);
    return drawn;
}

// The form's design, checked for a die of the options.
const Design& dieDesign(MainWindow& form, const DieOptions& options) {
    const Design& design = form.gatherDesign();
    checkDieOptions(options, design.geometry);
    return design;
}

// A die of today's layout without finishing steps or shoulders is painted a
// byte a dot straight into its margin, never in 32-bit colour: a 100 mm die
// at 2400 dpi is 89 million dots.
bool paintedInGrey(const Design& design, const DieOptions& o) {
    return !design.rings.classicLayout && !o.finishing && o.shoulderMm == 0;
}

GreyPlane greyDie(MainWindow& form, const Design& design, const DieOptions& o) {
    const int side = pixelsAt(design.geometry.sealMm, o.dpi);
    const int margin = pixelsAt(o.marginMm, o.dpi);
    GreyPlane plane(side + 2 * margin, side + 2 * margin, 255);
    const DotSquare square{plane, margin, margin, side};
    const DotPainter onPlane{[&square](const PaintedLayer& layer) { paintLayer(layer, square); },
                             [&square](const std::vector<DrawnShape>& shapes, double scale) {
                                 return paintShapes(shapes, scale, square);
                             }};
    paintedDie(form, design, side, nullptr, form.progress, &onPlane);
    invertAndMirror(plane, o);
    return plane;
}

// The seal of a design already read and checked at the die's size, with
// the window's finishing steps when the options ask for them.
Bitmap finishedSealOf(MainWindow& form, const Design& design, const DieOptions& options) {
    DrawnDie drawn = sealAtSide(form, design, pixelsAt(design.geometry.sealMm, options.dpi),
                                nullptr, form.progress);
    if (options.finishing) finishAsTheWindow(form, drawn.seal, drawn.dieScale, form.progress);
    return std::move(drawn.seal);
}

// The die of a design already read and checked, finished as the options say.
Bitmap finishedDieOf(MainWindow& form, const Design& design, const DieOptions& options) {
    const ClearedAtEnd clearAfterwards(form.progress);
    return finishedDie(finishedSealOf(form, design, options), options);
}

// The same die a byte a dot: a margin round the seal in 32-bit colour would
// double what the die holds in memory (180 MB for 40 mm at 2400 dpi with
// 5 mm of margin).
GreyPlane finishedGreyDieOf(MainWindow& form, const Design& design, const DieOptions& o) {
    const ClearedAtEnd clearAfterwards(form.progress);
    Bitmap seal = finishedSealOf(form, design, o);
    blackWithShoulders(seal, o);
    const int margin = pixelsAt(o.marginMm, o.dpi);
    GreyPlane plane(seal.width() + 2 * margin, seal.height() + 2 * margin, 255);
    for (int y = 0; y < seal.height(); ++y)
        // Black, white, or the grey of a shoulder's ramp.
        std::ranges::transform(seal.row(y), plane.row(y + margin) + margin,
                               [](Colour c) { return static_cast<std::uint8_t>(c & 0xFF); });
    invertAndMirror(plane, o);
    return plane;
}

} // namespace

DrawnDie drawDie(MainWindow& form, const DieOptions& options, SealDrawing* drawing) {
    const Design& design = dieDesign(form, options);
    const ClearedAtEnd clearAfterwards(form.progress);
    return sealAtSide(form, design, pixelsAt(design.geometry.sealMm, options.dpi), drawing,
                      form.progress);
}

SealDrawing dieDrawing(MainWindow& form, const DieOptions& options) {
    const Design& design = dieDesign(form, options);
    const ClearedAtEnd clearAfterwards(form.progress);
    SealDrawing drawing;
    if (design.rings.classicLayout)
        sealAtSide(form, design, pixelsAt(design.geometry.sealMm, options.dpi), &drawing,
                   form.progress);
    else
        paintedDie(form, design, pixelsAt(design.geometry.sealMm, options.dpi), &drawing,
                   form.progress, nullptr);
    return drawing;
}

Bitmap renderDie(MainWindow& form, const DieOptions& options) {
    return finishedDieOf(form, dieDesign(form, options), options);
}

Bitmap sealMagnified(MainWindow& form, int factor) {
    // A preview says nothing in the status line.
    struct Quiet : ProgressSink {
        void write(Stage /*stage*/, int /*percent*/) override {}
        void clear() override {}
    } quiet;
    const Design& design = form.design; // as last created, not as the pages now read
    DrawnDie drawn = sealAtSide(form, design, design.geometry.sealPx * factor, nullptr, quiet);
    finishAsTheWindow(form, drawn.seal, drawn.dieScale, quiet);
    return std::move(drawn.seal);
}

DieOptions lastDieOptions(const Settings& settings) {
    DieOptions o;
    o.dpi = keptNumber(settings, "die/dpi", o.dpi);
    o.marginMm = keptMillimetres(settings, "die/marginHundredthsMm", 0);
    o.mirror = keptFlag(settings, "die/mirror", false);
    o.negative = keptFlag(settings, "die/negative", false);
    o.grey = keptFlag(settings, "die/grey", false);
    o.shoulderMm = keptMillimetres(settings, "die/shoulderHundredthsMm", 0);
    o.roundedShoulder = keptFlag(settings, "die/roundedShoulder", false);
    o.finishing = keptFlag(settings, "die/finishing", false);
    return o;
}

void keepDieOptions(Settings& settings, const DieOptions& o) {
    keepNumber(settings, "die/dpi", o.dpi);
    keepMillimetres(settings, "die/marginHundredthsMm", o.marginMm);
    keepFlag(settings, "die/mirror", o.mirror);
    keepFlag(settings, "die/negative", o.negative);
    keepFlag(settings, "die/grey", o.grey);
    keepMillimetres(settings, "die/shoulderHundredthsMm", o.shoulderMm);
    keepFlag(settings, "die/roundedShoulder", o.roundedShoulder);
    keepFlag(settings, "die/finishing", o.finishing);
}

DieFile dieFileNamed(const std::string& path) {
    if (endsWithNoCase(path, ".svg")) return DieFile::Svg;
    return endsWithNoCase(path, ".pdf") ? DieFile::RasterPdf : DieFile::Png;
}

std::vector<std::uint8_t> dieFile(MainWindow& form, DieFile type, const DieOptions& options) {
    if ((type == DieFile::Svg || type == DieFile::VectorPdf) && options.shoulderMm > 0)
        throw UserError("A die with shoulders is a picture of grey: a PNG or a PDF of dots.",
                        "Форма с плечами — картинка в оттенках серого: PNG или PDF (растр).");
    if (type == DieFile::Svg || type == DieFile::VectorPdf)
        return vectorDieFile(form, type == DieFile::Svg, options);
    DieEncoder& encoder = form.desktop().dies();
    const Design& design = dieDesign(form, options);
    if (type == DieFile::Png && paintedInGrey(design, options)) {
        const ClearedAtEnd clearAfterwards(form.progress);
        return encoder.png(greyDie(form, design, options), options.grey, options.dpi);
    }
    // Shoulders are greys: written in eight bits, never lost to one.
    const bool grey = options.grey || options.shoulderMm > 0;
    if (type == DieFile::Png && pixelsAt(options.marginMm, options.dpi) > 0)
        return encoder.png(finishedGreyDieOf(form, design, options), grey, options.dpi);
    const Bitmap die = finishedDieOf(form, design, options);
    return type == DieFile::RasterPdf ? encoder.pdf(die, grey, options.dpi)
                                      : encoder.png(die, grey, options.dpi);
}

std::vector<std::uint8_t> counterDieFile(MainWindow& form, const DieOptions& options,
                                         double clearanceMm) {
    if (!(clearanceMm >= 0 && clearanceMm <= 5))
        throw UserError("The clearance must lie between 0 and 5 mm.",
                        "Зазор должен быть от 0 до 5 мм.");
    DrawnDie drawn = drawDie(form, options, nullptr);
    blackAndWhite(drawn.seal);
    // The die mirrored and inverted: a die's mirror image is the imprint's.
    DieOptions counter = options;
    counter.mirror = !options.mirror;
    counter.negative = false;
    counter.shoulderMm = 0;
    const Bitmap die =
        finishedDie(counterDie(drawn.seal, clearanceMm * options.dpi / kMmPerInch), counter);
    return form.desktop().dies().png(die, false, options.dpi);
}

void writeDie(MainWindow& form, const std::string& path, DieFile type, const DieOptions& options) {
    form.writeUserFile(path, dieFile(form, type, options));
}

} // namespace orvello
