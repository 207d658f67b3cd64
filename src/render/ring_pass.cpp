#include "render/ring_pass.h"

#include "render/centre_picture.h"

namespace orvello {

void puttext(CreateContext& context) {
    for (int record = 1; record <= kRingRecords; ++record)
        circleline(context, record);
    innerOutlineRing(context);
    imposeCentrePicture(context);
}

void circleline(CreateContext&, int) {}

void innerOutlineRing(CreateContext&) {}

} // namespace orvello
