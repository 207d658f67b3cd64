// Draws the program's default pictures into assets/: the centre emblem, the
// four frame patterns, the two title banners and the icon's PNG sizes. Run by hand when they
// change; the pictures themselves are committed.
#include "ui/banner.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

// A new QImage holds undefined pixels, so the fill is needed before anything is drawn. The format
// has no alpha, which leaves the ground opaque white.
QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// A shield with a star, between two laurel branches.
QImage emblem() {
    QImage img = canvas(200, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            // The angle runs from 0.62 to 1.28 pi, which takes the seven leaves from the bottom
            // upwards. For side 1 the first lies near (130, 173), the fourth near (181, 119) and
            // the last near (152, 54); side -1 mirrors them about x = 100.
            const double a = std::numbers::pi * (0.62 + 0.11 * i);
            const QPointF at(100 + side * 82 * std::cos(a) * -1, 108 + 70 * std::sin(a));
            // Saving and restoring keeps one leaf's shift and turn from adding to the next one's.
            p.save();
            p.translate(at);
            p.rotate(side * (i * 16 - 40));
            p.drawEllipse(QRectF(-6, -13, 12, 26));
            p.restore();
        }
    }
    QPainterPath shield;
    shield.moveTo(55, 40);
    shield.lineTo(145, 40);
    shield.lineTo(145, 100);
    shield.quadTo(145, 150, 100, 172);
    shield.quadTo(55, 150, 55, 100);
    shield.closeSubpath();
    p.drawPath(shield);
    // The star is painted white over the black shield and the dot black over the star, so the
    // order of these three shapes matters.
    p.setBrush(Qt::white);
    p.drawPath(orvello::qt::starPath({100, 98}, 34, 14, 5));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(100, 98), 6, 6);
    return img;
}

// Frame patterns: row 0 is the frame's outer edge, columns run along the outline.
QImage doubleRule() {
    QImage img = canvas(40, 16);
    QPainter p(&img);
    p.fillRect(0, 0, 40, 5, Qt::black);
    p.fillRect(0, 9, 40, 2, Qt::black);
    return img;
}

QImage rope() {
    QImage img = canvas(24, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    // Strokes stand 8 pixels apart, three to the tile's 24. The one from x = 20 is cut at the
    // right edge, and the one from x = -4 continues it at the left, so repeated tiles join without
    // a seam.
    for (int x = -12; x <= 24; x += 8)
        p.drawLine(QPointF(x, 12), QPointF(x + 10, 0));
    return img;
}

QImage dots() {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.fillRect(0, 0, 16, 2, Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8, 9), 4, 4);
    return img;
}

QImage zigzag() {
    QImage img = canvas(16, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    // The line starts and ends at the same height, so neighbouring tiles meet.
    const QPointF line[] = {{0, 1}, {8, 11}, {16, 1}};
    p.drawPolyline(line, 3);
    return img;
}

QImage banner(const QString& subtitle) {
    QImage img(orvello::qt::kBannerWidth, orvello::qt::kBannerHeight, QImage::Format_RGB32);
    // The image is not filled first, so paintBanner has to cover the whole of it.
    QPainter p(&img);
    orvello::qt::paintBanner(p, subtitle);
    p.end();
    return img.convertToFormat(QImage::Format_Indexed8);
}

} // namespace

// The icon as assets/icons/orvello.svg draws it on 256 x 256: a round seal
// with a star.
QImage icon(int side) {
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing is in units of a 256 grid. The outer ring reaches 116 + 7 = 123 of the 128
    // available; at side 16 its 14-unit pen is 0.875 pixels wide.
    p.scale(side / 256.0, side / 256.0);
    const QColor red(0xc6, 0x28, 0x28);
    p.setPen(QPen(red, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 128), 116, 116);
    p.setPen(QPen(red, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(128, 128), 92, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(orvello::qt::starPath({128, 128}, 62, 25, 5));
    return img;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets"));
    bool ok = emblem().save(out.filePath("rusgerb.bmp"));
    // The save stands left of && so that it runs even after an earlier failure, while ok stays
    // false once it has been false.
    ok = doubleRule().save(out.filePath("r1.bmp")) && ok;
    ok = rope().save(out.filePath("r2.bmp")) && ok;
    ok = dots().save(out.filePath("r3.bmp")) && ok;
    ok = zigzag().save(out.filePath("r4.bmp")) && ok;
    ok = banner(orvello::qt::bannerSubtitle(false)).save(out.filePath("banner-ru.bmp")) && ok;
    ok = banner(orvello::qt::bannerSubtitle(true)).save(out.filePath("banner-en.bmp")) && ok;
    // Saving does not create folders, so icons has to exist under the output folder.
    for (const int side : {16, 32, 48, 64, 128, 256})
        ok = icon(side).save(out.filePath(QStringLiteral("icons/orvello-%1.png").arg(side))) && ok;
    return ok ? 0 : 1;
}
