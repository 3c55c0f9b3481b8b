#pragma once

namespace stelovir {

// Pi as a single-precision number, used wherever degrees become radians and
// in the right angle of the sight geometry.
inline constexpr double single_pi = static_cast<double>(3.14159265358979323846f);
// The right angle: single-precision pi halved, 1.5707963705062866.
inline constexpr double single_half_pi = static_cast<double>(static_cast<float>(single_pi) / 2.0f);

} // namespace stelovir
