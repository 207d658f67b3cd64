#pragma once

#include "platform/text_engine.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvello::qt {

// Text through Qt's font engine, without antialiasing. Each font is made
// once, with its measurements and outlines: fitting a text tries sizes and
// widths over and over, and every Create sets the same letters again.
class QtTextEngine : public TextEngine {
public:
    void setFont(const FontSpec& font) override;
    TextExtent measure(std::string_view text) override;
    void drawTurned(std::string_view text, int tenths, TurnedText& out) override;
    void outlineTurned(std::string_view text, int tenths, PointF corner, VectorPath& out) override;

private:
    // A font as the toolkit makes it, and what was measured and outlined in
    // it: loading outlines runs the font's hinting program.
    struct Face {
        explicit Face(const FontSpec& wanted);
        FontSpec asked; // the font as the layout asked for it
        QFont font;
        QFontMetrics metrics;
        std::unordered_map<std::string, TextExtent> extents;
        std::unordered_map<std::string, QPainterPath> outlines;
    };
    static constexpr std::size_t kMostFaces = 32;

    [[nodiscard]] QString unicode(std::string_view text) const;
    const QPainterPath& upright(std::string_view text);

    std::vector<std::unique_ptr<Face>> faces_;
    Face* face_ = nullptr;
    QImage canvas_; // reused from glyph to glyph; grows as needed
};

} // namespace orvello::qt
