#pragma once

#include <QPoint>
#include <optional>

namespace orvello::qt {

// The way an arrow key points, a step of one on screen (y down); nothing
// for any other key.
inline std::optional<QPoint> arrowDirection(int key) {
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}

} // namespace orvello::qt
