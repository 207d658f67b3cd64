#pragma once

#include "platform/bitmap.h"

#include <functional>
#include <utility>
#include <vector>

namespace orvello {

// The drawing passes of Create, run in the order they were added (frame,
// ring text, centre lines) on a working bitmap that starts white. A pass
// that throws ends the run: what was drawn up to then stays.
class CreatePipeline {
public:
    using Pass = std::function<void(Bitmap& work)>;

    void add(Pass pass) { passes_.push_back(std::move(pass)); }
    // Whites out pixels 0..766 of each direction (the block is fixed and does
    // not follow the bitmap's size), then runs every pass.
    void run(Bitmap& work) const;

private:
    std::vector<Pass> passes_;
};

} // namespace orvello
