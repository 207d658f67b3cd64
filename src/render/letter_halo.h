#pragma once

#include "render/centre_lines.h"

namespace orvello {

// Whitens the seal within the clearance round every letter of the centre
// lines, so that lines set over the emblem read clear of it.
void clearRoundLetters(CreateContext& context, const CentreBlock& block);

} // namespace orvello
