/*
 * Paints the banner in fixed coordinates of kBannerWidth by kBannerHeight and leaves the
 * resolution to the painter's own scale. The ground goes first, then the seal imprint with its
 * star, then the title and subtitle.
 */
#include "ui/banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPen>
#include <cmath>
#include <numbers>

namespace orvello::qt {

QPainterPath starPath(QPointF c, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts straight up and, as y points down, goes clockwise. Five points make ten corners
        // 36 degrees apart, the even ones on the outer radius.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void paintBanner(QPainter& p, const QString& subtitle) {
    // Pens, brush, fonts and hints changed below are put back for the caller by the restore at the
    // end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kBannerWidth, kBannerHeight);
    sky.setColorAt(0, QColor(22, 42, 92));
    sky.setColorAt(1, QColor(58, 92, 160));
    p.fillRect(QRect(0, 0, kBannerWidth, kBannerHeight), sky);
    // A seal imprint at the left.
    p.setPen(QPen(QColor(214, 60, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(52, 44), 34, 34);
    p.setPen(QPen(QColor(214, 60, 60), 1.5));
    p.drawEllipse(QPointF(52, 44), 26, 26);
    // Without this the star would also be outlined with the inner ring's pen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 60, 60));
    p.drawPath(starPath({52, 44}, 15, 6, 5));
    QFont title(QStringLiteral("DejaVu Serif"));
    // Sizes in pixels scale with the painter like the rest; points would depend on the device's
    // resolution.
    title.setPixelSize(38);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(104, 6, 390, 48), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Orvello 0.7"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(16);
    p.setFont(small);
    p.setPen(QColor(220, 228, 245));
    p.drawText(QRect(106, 54, 390, 26), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    p.restore();
}

QString bannerSubtitle(bool english) {
    return english ? QStringLiteral("Designer of rubber seals and stamps")
                   : QStringLiteral("Конструктор печатей и штампов");
}

} // namespace orvello::qt
