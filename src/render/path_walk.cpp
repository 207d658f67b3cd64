#include "render/path_walk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvello {

namespace {

// On the window's seal, in its pixels.
constexpr double kJump = 3;             // farther apart is a gap in the path
constexpr double kLeastTangentSpan = 6; // each way the direction is taken over

double degrees(double dx, double dy) {
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// A path of whole pixels steps like a staircase, which is longer than the
// curve it stands for (by 7 % round a circle). Twice averaged over five
// points it is the curve within a fraction of a pixel; a gap (a jump) ends
// the averaging on either side.
void smooth(std::vector<double>& xs, std::vector<double>& ys, bool closed, double jump) {
    constexpr int kReach = 2;
    const auto n = static_cast<long>(xs.size());
    std::vector<char> jumpAfter(xs.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (long i = 0; i < n; ++i) {
            const long j = (i + 1) % n;
            jumpAfter[i] = std::hypot(xs[j] - xs[i], ys[j] - ys[i]) > jump || (j == 0 && !closed);
        }
        std::vector<double> sx(xs.size()), sy(ys.size());
        for (long i = 0; i < n; ++i) {
            double x = xs[i], y = ys[i];
            int count = 1;
            for (const long step : {-1L, 1L}) {
                long at = i;
                for (int k = 0; k < kReach; ++k) {
                    const long next = (at + step + n) % n;
                    if (jumpAfter[step > 0 ? at : next] != 0) break;
                    at = next;
                    x += xs[at], y += ys[at], ++count;
                }
            }
            sx[i] = x / count, sy[i] = y / count;
        }
        xs.swap(sx);
        ys.swap(sy);
    }
}

} // namespace

PathWalk::PathWalk(const RingPath& path, bool withCorners, double scale)
    : jump_(kJump * scale), leastSpan_(kLeastTangentSpan * scale) {
    // A side's points share one direction code: where it changes, a side
    // ends and the next begins.
    std::vector<char> cornerHere;
    for (int i = 0; i <= path.L; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = path.x[k];
        const double y = path.y[k];
        const bool turns = i > 0 && path.dir[k] != path.dir[k - 1];
        // Repeated points carry no direction.
        if (!xs_.empty() && xs_.back() == x && ys_.back() == y) {
            if (turns) cornerHere.back() = 1;
            continue;
        }
        xs_.push_back(x);
        ys_.push_back(y);
        cornerHere.push_back(turns ? 1 : 0);
    }
    if (xs_.size() > 2 && xs_.front() == xs_.back() && ys_.front() == ys_.back()) {
        xs_.pop_back();
        ys_.pop_back();
        cornerHere.front() = 1;
        cornerHere.pop_back();
    }
    if (empty()) return;
    // Clockwise on screen (y down) has a positive shoelace sum.
    double area = 0;
    const std::size_t n = xs_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        area += xs_[i] * ys_[j] - xs_[j] * ys_[i];
    }
    if (area < 0) {
        std::reverse(xs_.begin(), xs_.end());
        std::reverse(ys_.begin(), ys_.end());
        std::reverse(cornerHere.begin(), cornerHere.end());
    }
    closed_ = std::hypot(xs_.front() - xs_.back(), ys_.front() - ys_.back()) <= jump_;
    smooth(xs_, ys_, closed_, jump_);
    along_.assign(n, 0);
    for (std::size_t i = 1; i < n; ++i) {
        const double step = std::hypot(xs_[i] - xs_[i - 1], ys_[i] - ys_[i - 1]);
        along_[i] = along_[i - 1] + (step > jump_ ? 0 : step);
    }
    length_ = along_.back() +
              (closed_ ? std::hypot(xs_.front() - xs_.back(), ys_.front() - ys_.back()) : 0);
    if (length_ <= 0) return;
    std::vector<double> radii(n);
    for (std::size_t i = 0; i < n; ++i)
        radii[i] = std::hypot(xs_[i], ys_[i]);
    top_ = crossing(0, radii);
    right_ = crossing(1, radii);
    bottom_ = crossing(2, radii);
    left_ = crossing(3, radii);
    if (!withCorners) return;
    // Reversed, a side's first point is its last: the corner is the point
    // before it, where either way the sides meet.
    for (std::size_t i = 0; i < n; ++i) {
        if (cornerHere[i] == 0) continue;
        const std::size_t at = area < 0 ? (i + 1) % n : i;
        if (at == 0 && !closed_) continue;
        corners_.push_back(along_[at]);
    }
}

double PathWalk::wrapped(double s) const {
    if (closed_) {
        s = std::fmod(s, length_);
        return s < 0 ? s + length_ : s;
    }
    return std::clamp(s, 0.0, along_.back());
}

PathWalk::Spot PathWalk::point(double s) const {
    s = wrapped(s);
    const std::size_t n = xs_.size();
    // The last point at or before s.
    const auto after = std::upper_bound(along_.begin(), along_.end(), s);
    const std::size_t i = static_cast<std::size_t>(after - along_.begin()) - 1;
    const std::size_t j = i + 1 < n ? i + 1 : 0;
    const double segment = (j == 0 ? length_ : along_[j]) - along_[i];
    const double t = segment > 0 ? (s - along_[i]) / segment : 0;
    return {xs_[i] + (xs_[j] - xs_[i]) * t, ys_[i] + (ys_[j] - ys_[i]) * t, 0};
}

PathWalk::Spot PathWalk::at(double s, double span) const {
    Spot p = point(s);
    const Spot a = point(s - std::max(span, leastSpan_));
    const Spot b = point(s + std::max(span, leastSpan_));
    p.travelDeg = degrees(b.x - a.x, b.y - a.y);
    return p;
}

double PathWalk::arc(double from, double to) const {
    const double d = wrapped(to) - wrapped(from);
    return d < 0 && closed_ ? d + length_ : d;
}

// Axis 0 is up, 1 right, 2 down, 3 left: the crossing of that ray farthest
// out, else the point nearest its direction. `radii`: each point's distance
// from the centre.
double PathWalk::crossing(int axis, const std::vector<double>& radii) const {
    const double ux = axis == 1 ? 1 : axis == 3 ? -1 : 0;
    const double uy = axis == 2 ? 1 : axis == 0 ? -1 : 0;
    // Across the ray is the other axis.
    const auto across = [&](double x, double y) { return x * uy - y * ux; };
    const std::size_t n = xs_.size();
    double found = -1, farthest = 0;
    double nearest = 0, nearestCos = -2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (j == 0 && !closed_) break;
        const double a = across(xs_[i], ys_[i]);
        const double b = across(xs_[j], ys_[j]);
        const double r = radii[i];
        if (r > 0) {
            const double cosine = (xs_[i] * ux + ys_[i] * uy) / r;
            if (cosine > nearestCos) nearestCos = cosine, nearest = along_[i];
        }
        // A point on the ray is a crossing itself; a segment crosses it
        // when its ends lie either side.
        const bool on = a == 0;
        if (!on && (b == 0 || (a < 0) == (b < 0))) continue;
        const double t = on ? 0 : a / (a - b);
        const double x = xs_[i] + (xs_[j] - xs_[i]) * t;
        const double y = ys_[i] + (ys_[j] - ys_[i]) * t;
        const double out = x * ux + y * uy;
        if (out > farthest) {
            farthest = out;
            const double segment = (j == 0 ? length_ : along_[j]) - along_[i];
            found = along_[i] + segment * t;
        }
    }
    return found >= 0 ? found : nearest;
}

std::vector<Side> sidesOf(const PathWalk& walk) {
    std::vector<double> cuts = walk.corners();
    std::sort(cuts.begin(), cuts.end());
    if (!walk.closed()) {
        cuts.insert(cuts.begin(), 0);
        cuts.push_back(walk.length());
    } else if (!cuts.empty()) {
        cuts.push_back(cuts.front() + walk.length());
    }
    std::vector<Side> sides;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Side s{cuts[i], cuts[i + 1] - cuts[i]};
        if (s.length < 1) continue; // a gap in a broken line carries nothing
        const PathWalk::Spot spot = walk.at(s.middle());
        s.x = spot.x;
        s.y = spot.y;
        sides.push_back(s);
    }
    return sides;
}

} // namespace orvello
