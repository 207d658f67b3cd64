#pragma once

#include "platform/text_engine.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvello::qt {

// Text through Qt's font engine, without antialiasing. The font and its
// measurements are kept while the font does not change.
class QtTextEngine : public TextEngine {
public:
    void setFont(const FontSpec& font) override;
    TextExtent measure(std::string_view text) override;
    void drawTurned(std::string_view text, int tenths, TurnedText& out) override;
    void outlineTurned(std::string_view text, int tenths, PointF corner, VectorPath& out) override;

private:
    [[nodiscard]] QString unicode(std::string_view text) const;
    const QPainterPath& upright(std::string_view text);

    // Upright outlines by font: loading them runs the font's hinting
    // program, and one seal sets the same letters in a few fonts again and
    // again, die after die.
    using Outlines = std::unordered_map<std::string, QPainterPath>;
    static constexpr std::size_t kMostOutlinedFonts = 16;

    std::optional<FontSpec> spec_;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    std::unordered_map<std::string, TextExtent> extents_;
    std::vector<std::pair<FontSpec, Outlines>> outlines_;
    Outlines* currentOutlines_ = nullptr;
    QImage canvas_; // reused from glyph to glyph; grows as needed
};

} // namespace orvello::qt
