#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace orvello::qt {

// The title banner over the pages, 504 x 89, drawn at any resolution: the
// shipped banner pictures are this drawing at one pixel a point.
constexpr int kBannerWidth = 504;
constexpr int kBannerHeight = 89;
void paintBanner(QPainter& p, const QString& subtitle);
// What the banner says under the title, in the window's language.
QString bannerSubtitle(bool english);

// A star of `points` points round `centre`.
QPainterPath starPath(QPointF centre, double outer, double inner, int points);

} // namespace orvello::qt
