#include "targets/akagi_outline.h"

namespace stelovir {

// The element count is part of the type, so a row lost or added does not compile.
constexpr std::array<OutlineSegment, 47> akagi_outline = std::to_array<OutlineSegment>({
    {7.9631, -128.5098, -15.6771, -128.5098},   // 1 aft edge of the deck
    {2.2067, -128.5098, 1.071, -130.1781},      // 2 stern tip, right half
    {1.071, -130.1781, 0.0, -130.6069},         // 3 stern tip, right half
    {-1.071, -130.1781, 0.0, -130.6069},        // 4 stern tip, left half
    {-2.2067, -128.5098, -1.071, -130.1781},    // 5 stern tip, left half
    {9.4411, 123.0894, -9.704, 123.0894},       // 6 forward edge of the deck
    {3.2965, 124.8829, 3.4952, 123.0894},       // 7 bow tip, right half
    {3.0185, 126.4331, 3.2965, 124.8829},       // 8 bow tip, right half
    {2.2243, 128.6989, 3.0185, 126.4331},       // 9 bow tip, right half
    {1.3902, 130.0897, 2.2243, 128.6989},       // 10 bow tip, right half
    {0.0, 130.6069, 1.3902, 130.0897},          // 11 bow tip, right half
    {0.0, 130.6069, -1.3902, 130.0897},         // 12 bow tip, left half
    {-1.3902, 130.0897, -2.2243, 128.6989},     // 13 bow tip, left half
    {-2.2243, 128.6989, -3.0185, 126.4331},     // 14 bow tip, left half
    {-3.0185, 126.4331, -3.2965, 124.8829},     // 15 bow tip, left half
    {-3.2965, 124.8829, -3.4952, 123.0894},     // 16 bow tip, left half
    {-15.6771, -128.5098, -15.6771, -117.6189}, // 17 left edge, aft straight
    {-15.6771, -117.6189, -18.6427, -95.1648},  // 18 left edge, aft taper
    {-18.6427, -95.1648, -18.6427, -46.0581},   // 19 left edge
    {7.9631, -117.9623, 7.9631, -128.5098},     // 20 right edge, aft straight
    {11.7972, -95.196, 7.9631, -117.9623},      // 21 right edge, aft taper
    {11.7972, -22.5986, 11.7972, -95.196},      // 22 right edge
    {9.4411, 123.0894, 12.2571, 40.019},        // 23 right edge, forward taper
    {-9.704, 123.0894, -18.4756, 35.7424},      // 24 left edge, forward taper
    {12.2571, 40.019, 12.2571, 1.5121},         // 25 right edge
    {-18.8027, 9.8902, -18.4756, 35.7424},      // 26 left edge
    {10.948, -21.2911, 11.7972, -22.5986},      // 27 right edge, stepped part
    {10.948, -13.8076, 10.948, -21.2911},       // 28 right edge, stepped part
    {11.7645, -12.7942, 10.948, -13.8076},      // 29 right edge, stepped part
    {11.6452, -4.7588, 11.7645, -12.7942},      // 30 right edge, stepped part
    {10.9249, -3.7859, 11.6452, -4.7588},       // 31 right edge, stepped part
    {10.9249, 0.2148, 10.9249, -3.7859},        // 32 right edge, stepped part
    {12.2571, 1.5121, 10.9249, 0.2148},         // 33 right edge, stepped part
    {-19.4684, 7.8214, -18.8027, 9.8902},       // 34 left edge, stepped part
    {-19.4684, 0.8066, -19.4684, 7.8214},       // 35 left edge, stepped part
    {-18.7477, -1.7867, -19.4684, 0.8066},      // 36 left edge, stepped part
    {-17.9035, -3.6186, -18.7477, -1.7867},     // 37 left edge, stepped part
    {-17.9035, -11.252, -17.9035, -3.6186},     // 38 left edge, stepped part
    {-18.644, -12.5574, -17.9035, -11.252},     // 39 left edge, stepped part
    {-18.644, -19.8257, -18.644, -12.5574},     // 40 left edge, stepped part
    {-17.9556, -20.9021, -18.644, -19.8257},    // 41 left edge, stepped part
    {-17.9556, -28.4979, -17.9556, -20.9021},   // 42 left edge, stepped part
    {-18.6616, -29.5569, -17.9556, -28.4979},   // 43 left edge, stepped part
    {-18.6616, -36.0314, -18.6616, -29.5569},   // 44 left edge, stepped part
    {-17.9951, -37.2483, -18.6616, -36.0314},   // 45 left edge, stepped part
    {-17.9951, -44.6253, -17.9951, -37.2483},   // 46 left edge, stepped part
    {-18.6427, -46.0581, -17.9951, -44.6253},   // 47 left edge, stepped part
});

} // namespace stelovir
