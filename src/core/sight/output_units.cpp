#include "sight/output_units.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace stelovir {

namespace {

// x · p / q correctly rounded, for small whole p and q: of the doubles near
// the quotient, the one whose product with q lies nearest to x · p, both
// products taken exactly (the rounded one and its error, by fma).
double times_ratio(double x, double p, double q) {
    const double product = x * p;
    // Zero, the infinities and NaN, and the far ends where a product's
    // error no longer fits in a double, go the plain way.
    if (x == 0 || !std::isfinite(product) || std::fabs(product) < 1e-290)
        return x / (q / p);
    const double product_error = std::fma(x, p, -product);
    const double guess = product / q;
    constexpr double down = -std::numeric_limits<double>::infinity();
    constexpr double up = std::numeric_limits<double>::infinity();
    const double below = std::nextafter(guess, down);
    const double above = std::nextafter(guess, up);
    double best = guess;
    double best_gap = up;
    for (const double candidate :
         {std::nextafter(below, down), below, guess, above, std::nextafter(above, up)}) {
        const double back = candidate * q;
        const double gap =
            std::fabs((product - back) + (product_error - std::fma(candidate, q, -back)));
        // A tie goes to the even one, as rounding does.
        int power = 0;
        const bool even = std::fmod(std::ldexp(std::frexp(candidate, &power), 53), 2) == 0;
        if (gap < best_gap || (gap == best_gap && even)) {
            best = candidate;
            best_gap = gap;
        }
    }
    return best;
}

} // namespace

double length_in(UnitSystem system, double metres) {
    // 1 / 0.3048 = 1250 / 381
    return system == UnitSystem::metric ? metres : times_ratio(metres, 1250, 381);
}

double speed_in(UnitSystem system, double kmh) {
    // 1 / 1.852 = 250 / 463
    return system == UnitSystem::metric ? kmh : times_ratio(kmh, 250, 463);
}

const char* length_unit(UnitSystem system) {
    return system == UnitSystem::metric ? STELOVIR_TRANSLATABLE("readout", "м")
                                        : STELOVIR_TRANSLATABLE("readout", "фт");
}

const char* speed_unit(UnitSystem system) {
    return system == UnitSystem::metric ? STELOVIR_TRANSLATABLE("readout", "км/ч")
                                        : STELOVIR_TRANSLATABLE("readout", "уз");
}

} // namespace stelovir
