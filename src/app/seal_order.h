#pragma once

#include "platform/user_error.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvello {

class MainWindow;

// A seal as a customer orders it in a web constructor: what an order form
// asks, far less than a design holds. The rest is the start design's.
struct SealOrder {
    enum class Outline { Circle, Ellipse, Rectangle, Triangle, Hexagon };
    struct Ring {
        std::string upper, lower;
    };
    std::array<Ring, 3> rings;
    std::array<std::string, 3> centre;
    Outline outline = Outline::Circle;
    int sizeMm = 40;
    int frame = 1;          // a frame preset, 1..4; 0 for none
    bool classic = false;   // the classic layout instead of today's
    bool emblem = true;     // an emblem in the centre
    std::string emblemName; // with emblemBytes: the customer's own picture
    std::vector<std::uint8_t> emblemBytes;
    std::uint32_t ink = 0; // 0x00BBGGRR
};

// The order of a JSON document. Throws InputError naming the field.
SealOrder readSealOrder(std::span<const std::uint8_t> json);

// The start design with the order applied, as the window's pages would have
// it after the customer typed it there.
void applySealOrder(MainWindow& form, const SealOrder& order);

} // namespace orvello
