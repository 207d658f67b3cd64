/*
 * Makes a vector die of the form's seal as PDF or SVG and returns the bytes of the file. The
 * design becomes one drawing, then a list of shapes, and both formats are written from the same
 * shapes and page.
 */
#include "app/die_export.h"
#include "app/main_window.h"
#include "platform/user_error.h"
#include "render/layer_trace.h"
#include "render/vector_die.h"

namespace orvello {

// Throws UserError if options.finishing is set and the design has finishing steps; with the option
// off they are left out without an error.
std::vector<std::uint8_t> vectorDieFile(MainWindow& form, bool svg, const DieOptions& options,
                                        Colour ink) {
    // Recolouring, turning and ageing work on dots; a drawing has none.
    if (options.finishing && !form.createPage.finishing.steps.empty())
        throw UserError("A vector die is drawn without the finishing steps (colour, rotation, "
                        "ageing); export a PNG die to keep them.",
                        "Векторный штамп рисуется без обработки (цвет, поворот, старение); "
                        "чтобы сохранить её, экспортируйте штамп в PNG.");
    const SealDrawing drawing = dieDrawing(form, options);
    const VectorPage page{static_cast<double>(form.design.geometry.sealMm), options.marginMm,
                          options.mirror, options.negative, ink};
    const std::vector<DrawnShape> shapes = drawingShapes(drawing);
    if (!svg) return pdfDie(drawing.side, shapes, page);
    const std::string text = svgDie(drawing.side, shapes, page);
    // Only the characters are copied, with no terminating null.
    return {text.begin(), text.end()};
}

} // namespace orvello
