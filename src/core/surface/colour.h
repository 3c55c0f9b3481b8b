#pragma once

#include <cstdint>

namespace stelovir {

// A colour as the drawing routines name it: r + 256 * (g + 256 * b).
using Colour = std::uint32_t;

constexpr Colour rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r + 256 * (g + 256 * b);
}

constexpr std::uint32_t red_of(Colour c) {
    return c & 0xFF;
}
constexpr std::uint32_t green_of(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint32_t blue_of(Colour c) {
    return (c >> 16) & 0xFF;
}

namespace colours {
// Entries 0, 10 and 12 of the classic 16-colour palette, and pure blue.
inline constexpr Colour black = rgb(0, 0, 0);
inline constexpr Colour bright_green = rgb(0, 255, 0);
inline constexpr Colour red = rgb(255, 0, 0);
inline constexpr Colour blue = rgb(0, 0, 255);
// The window face colour; the sight picture's background and the background
// of every fixed image, so that images sit on controls without a visible edge.
inline constexpr Colour face = rgb(236, 233, 216);
} // namespace colours

} // namespace stelovir
