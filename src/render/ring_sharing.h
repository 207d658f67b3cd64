#pragma once

#include "render/create_context.h"
#include "render/lettering_runs.h"

#include <array>
#include <functional>
#include <vector>

namespace orvello {

// How the texts of one closed ring share it: each centred on its anchor
// (the upper on the top, the lower on the bottom), running past its half
// into room the other leaves, with a clear seam at each join. Both texts
// take one font size percent, one narrowing and one letter gap.

// The room between the anchors: clockwise from the upper's to the lower's
// (the right side) and on round (the left), less the corner zones there;
// and on an outline with corners, from each text's anchor (upper, lower)
// to the corner where the other's side begins, on the right and the left.
struct RingRoom {
    std::array<double, 2> side{};
    std::array<std::array<double, 2>, 2> toOtherSide{
        {{kUnbounded, kUnbounded}, {kUnbounded, kUnbounded}}};
    static constexpr double kUnbounded = 1e12;
    [[nodiscard]] double whole() const { return side[0] + side[1]; }
};

// What the ring's texts were set at.
struct RingSet {
    Fitting fitting;
    double gap = 0;
    double shortPx = 0; // length the texts still lack at the floor; 0 when they fit
};

// Sets both texts (either may be empty) in the ring: at their own size and
// `spacing` when they fit; else tighter down to no spacing, then smaller,
// then narrower, never below the floor. With `spread`, texts that take two
// thirds of the ring or more are spread evenly round all of it.
RingSet shareRing(CreateContext& c, const RingLine& record, std::array<SetText, 2>& texts,
                  const RingRoom& room, int spacing, bool spread, const TypeFloor& floor);

// The sizes a ring's texts (asked at `asked`) are tried at, largest first:
// their own, then smaller in steps down to the floor's capital height, then
// narrower a percent at a time down to the floor's stroke. The first that
// `fitsAt(percent, stretch)` wins; else the last tried, `fits` false.
struct FloorSearch {
    Fitting fitting;
    bool fits = false;
};
FloorSearch searchDownToFloor(const CreateContext& c, const std::vector<int>& asked,
                              const TypeFloor& floor, const std::function<bool(int, int)>& fitsAt);

// The largest letter gap g with which `ink` + `gaps` g + a seam of at least
// `leastSeam` and at least g fits `room`; negative when it does not fit
// even with no gap.
double largestGap(double ink, double gaps, double leastSeam, double room);

} // namespace orvello
