#include "render/centre_lines.h"

namespace orvello {

void putcenter(CreateContext&) {}

} // namespace orvello
