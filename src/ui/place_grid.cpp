#include "ui/place_grid.h"

#include <algorithm>

namespace orvello::qt {

namespace {

// The grid lines along one axis: the sorted starts, a start within
// `tolerance` of the line before it joining that line.
std::vector<int> gridLines(std::vector<int> starts, int tolerance) {
    std::sort(starts.begin(), starts.end());
    std::vector<int> lines;
    for (int start : starts)
        if (lines.empty() || start - lines.back() > tolerance) lines.push_back(start);
    return lines;
}

// The line a start belongs to and how many lines begin before `end`.
std::pair<int, int> lineSpan(const std::vector<int>& lines, int start, int end, int tolerance) {
    const auto first = std::upper_bound(lines.begin(), lines.end(), start + tolerance) - 1;
    const auto last = std::lower_bound(lines.begin(), lines.end(), end - tolerance);
    const int index = static_cast<int>(first - lines.begin());
    return {index, std::max(1, static_cast<int>(last - first))};
}

} // namespace

std::vector<GridCell> gridOfPlaces(std::span<const ui::Place> places, int tolerance) {
    std::vector<int> lefts;
    std::vector<int> tops;
    for (const ui::Place& p : places) {
        lefts.push_back(p.left);
        tops.push_back(p.top);
    }
    const std::vector<int> columns = gridLines(std::move(lefts), tolerance);
    const std::vector<int> rows = gridLines(std::move(tops), tolerance);
    std::vector<GridCell> cells;
    cells.reserve(places.size());
    for (const ui::Place& p : places) {
        const auto [row, rowSpan] = lineSpan(rows, p.top, p.top + p.height, tolerance);
        const auto [column, columnSpan] = lineSpan(columns, p.left, p.left + p.width, tolerance);
        cells.push_back({row, column, rowSpan, columnSpan});
    }
    return cells;
}

} // namespace orvello::qt
