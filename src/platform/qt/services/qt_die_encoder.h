/*
 * Encodes a die or a grey plane in memory, as eight-bit grey or as one-bit black and white.
 */
#pragma once

#include "platform/die_encoder.h"

namespace orvello::qt {

class QtDieEncoder final : public DieEncoder {
public:
    std::vector<std::uint8_t> png(const Bitmap& die, bool grey, int dpi) override;
    std::vector<std::uint8_t> pdf(const Bitmap& die, bool grey, int dpi) override;
    std::vector<std::uint8_t> png(const GreyPlane& picture, bool grey, int dpi) override;
};

} // namespace orvello::qt
