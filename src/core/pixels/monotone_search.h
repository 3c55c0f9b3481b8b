#pragma once

#include <algorithm>

namespace stelovir {

// Searches over integer indices for the point where a monotone test changes
// its answer. Each starts at a guess and costs the distance from the guess to
// the answer, so a walk along a curve that passes the previous answer as the
// next guess costs a step or two per index, with no root or division.

// The first index in [lo, hi] at which `holds` is true, for a test that is
// false up to some index and true from there on; hi + 1 when it holds
// nowhere in the range.
template <typename Test> int first_true(int lo, int hi, int guess, const Test& holds) {
    int i = std::clamp(guess, lo, hi + 1);
    while (i > lo && holds(i - 1))
        --i;
    while (i <= hi && !holds(i))
        ++i;
    return i;
}

// The last index in [lo, hi] at which `holds` is true, for a test that is
// true up to some index and false from there on; lo - 1 when it holds
// nowhere in the range.
template <typename Test> int last_true(int lo, int hi, int guess, const Test& holds) {
    int i = std::clamp(guess, lo - 1, hi);
    while (i < hi && holds(i + 1))
        ++i;
    while (i >= lo && !holds(i))
        --i;
    return i;
}

// floor(v) held within [lo, hi]: a value outside the range gives the nearer
// end, and NaN gives lo.
inline int floor_within(double v, int lo, int hi) {
    if (!(v > lo))
        return lo;
    if (v >= hi)
        return hi;
    // Truncation rounds towards zero: one less for a negative fraction.
    const int t = static_cast<int>(v);
    return t - (v < t ? 1 : 0);
}

} // namespace stelovir
