#include "render/centre_picture.h"

namespace orvello {

void imposeCentrePicture(CreateContext&) {}

} // namespace orvello
