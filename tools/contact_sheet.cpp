/*
 * Lays out pairs of images on white pages and saves each page as a numbered PNG. The outer loop
 * takes the rows one page at a time, and the inner one turns a row's place on its page into a
 * column and a line. Image and painter are made anew for each page, so only the row index and page
 * number carry over; with no rows, nothing is written.
 */
#include "contact_sheet.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int kSeal = 360;      // pixels a seal is shown at
constexpr int kCaption = 34;    // pixels of caption over each pair
constexpr int kRowsPerPage = 3; // pairs down a page
constexpr int kPairsAcross = 2; // pairs across a page
constexpr int kGap = 12;

} // namespace

void writeContactSheets(const std::vector<SheetRow>& rows, const std::string& prefix) {
    const int perPage = kRowsPerPage * kPairsAcross;
    const int pairWidth = 2 * kSeal + kGap;
    for (std::size_t first = 0, page = 1; first < rows.size(); first += perPage, ++page) {
        // A page is 2 * 732 + 36 = 1500 pixels wide and 3 * 406 = 1218 high, and holds six pairs.
        QImage sheet(kPairsAcross * pairWidth + (kPairsAcross - 1) * 3 * kGap,
                     kRowsPerPage * (kSeal + kCaption + kGap), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font = p.font();
        font.setPixelSize(13);
        p.setFont(font);
        for (std::size_t i = first; i < std::min(rows.size(), first + perPage); ++i) {
            const auto slot = static_cast<int>(i - first);
            const int x = (slot % kPairsAcross) * (pairWidth + 3 * kGap);
            const int y = (slot / kPairsAcross) * (kSeal + kCaption + kGap);
            const SheetRow& row = rows[i];
            p.setPen(Qt::black);
            p.drawText(x, y + 14, QString::fromStdString(row.name + "   classic | today"));
            p.setPen(Qt::darkRed);
            p.drawText(x, y + 29, QString::fromStdString(row.note));
            p.drawImage(QRect(x, y + kCaption, kSeal, kSeal), row.classic);
            p.drawImage(QRect(x + kSeal + kGap, y + kCaption, kSeal, kSeal), row.today);
            p.setPen(Qt::lightGray);
            // drawRect's outline reaches one pixel past the given size, hence the - 1.
            p.drawRect(x, y + kCaption, kSeal - 1, kSeal - 1);
            p.drawRect(x + kSeal + kGap, y + kCaption, kSeal - 1, kSeal - 1);
        }
        p.end();
        sheet.save(QString::fromStdString(prefix + "-" + std::to_string(page) + ".png"));
    }
}
