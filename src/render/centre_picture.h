#pragma once

#include "render/centre_lines.h"
#include "render/create_context.h"

namespace orvello {

// The centre picture imposed in ink inside the innermost ring: every
// picture pixel darker than the brightness threshold becomes an ink pixel,
// the picture resampled to the chosen size around the chosen centre. In
// today's layout an autosized emblem and the centre `lines` are laid out as
// one group centred on the seal (the lines moved to make room), or the
// emblem stands behind them: then it says so.
bool imposeEmblem(CreateContext& context, CentreBlock& lines);

} // namespace orvello
