#include "targets/t34_outline.h"

namespace stelovir {

// The element count is part of the type, so a row lost or added does not compile.
constexpr std::array<OutlineSegment, 58> t34_outline = std::to_array<OutlineSegment>({
    {-0.8896, -2.8222, -1.51, -2.8222},   // 1 left side, rear end
    {-0.8896, -2.5753, -0.8896, -2.8222}, // 2 left side, rear step
    {0.8447, -2.7161, -0.8896, -2.7161},  // 3 hull, rear edge
    {0.8447, -2.7983, 0.8447, -2.5365},   // 4 right side, rear step
    {1.51, -2.7983, 0.8447, -2.7983},     // 5 right side, rear end
    {1.51, 2.799, 1.51, -2.7983},         // 6 right side, outer edge
    {-1.51, -2.8222, -1.51, 2.8215},      // 7 left side, outer edge
    {0.8597, 2.799, 1.51, 2.799},         // 8 right side, front end
    {-1.51, 2.8215, -0.8523, 2.8215},     // 9 left side, front end
    {-0.8523, 2.8215, -0.8523, 2.0646},   // 10 left side, front step
    {0.8597, 2.799, 0.8597, 2.0646},      // 11 right side, front step
    {-1.2933, 2.0646, -0.8523, 2.0646},   // 12 left side, front step
    {0.8597, 2.0646, 1.2559, 2.0646},     // 13 right side, front step
    {-1.2933, -2.5753, -1.2933, 2.0646},  // 14 left side, inner edge
    {-0.8896, -2.5753, -1.2933, -2.5753}, // 15 left side, rear step
    {1.2559, -2.5365, 0.8447, -2.5365},   // 16 right side, rear step
    {1.2559, 2.0646, 1.2559, -2.5365},    // 17 right side, inner edge
    {-0.8523, 2.5896, -0.015, 2.5896},    // 18 hull, front edge left of the gun
    {0.1046, 2.5896, 0.8597, 2.5896},     // 19 hull, front edge right of the gun
    {1.2559, -2.5365, 0.8722, -2.0384},   // 20 rear slope, right corner
    {-0.9121, -2.0384, -1.2933, -2.5753}, // 21 rear slope, left corner
    {-0.9121, -2.0384, 0.8722, -2.0384},  // 22 roof, rear edge
    {-0.9121, 1.3838, -0.9121, -2.0384},  // 23 roof, left edge
    {-0.9121, 1.3838, -1.2933, 2.0646},   // 24 front slope, left corner
    {0.8746, 1.3838, 1.2559, 2.0646},     // 25 front slope, right corner
    {0.8722, -2.0384, 0.8746, 1.3838},    // 26 roof, right edge
    {0.3438, 1.3838, 0.8746, 1.3838},     // 27 roof, front edge right of the mantlet
    {-0.9121, 1.3838, -0.2692, 1.3838},   // 28 roof, front edge left of the mantlet
    {-0.015, 3.2841, 0.1046, 3.2841},     // 29 gun barrel, muzzle end
    {0.1046, 3.2841, 0.1046, 1.6681},     // 30 gun barrel, right side
    {-0.015, 1.6681, -0.015, 3.2841},     // 31 gun barrel, left side
    {0.1046, 1.6681, -0.015, 1.6681},     // 32 gun barrel, rear end
    {-0.1944, 1.8252, -0.015, 1.8252},    // 33 gun mantlet
    {-0.1944, 1.4137, -0.1944, 1.8252},   // 34 gun mantlet
    {-0.2692, 1.4137, -0.1944, 1.4137},   // 35 gun mantlet
    {-0.2692, 1.138, -0.2692, 1.4137},    // 36 gun mantlet
    {0.3438, 1.138, -0.2692, 1.138},      // 37 gun mantlet
    {0.3438, 1.4063, 0.3438, 1.138},      // 38 gun mantlet
    {0.2018, 1.4063, 0.3438, 1.4063},     // 39 gun mantlet
    {0.2018, 1.8252, 0.2018, 1.4063},     // 40 gun mantlet
    {0.1046, 1.8252, 0.2018, 1.8252},     // 41 gun mantlet
    {-0.2766, 1.3389, -0.4561, 1.3389},   // 42 turret, left side
    {-0.4561, 1.3389, -0.6654, 1.0397},   // 43 turret, left side
    {-0.6654, 1.0397, -0.8074, 0.7479},   // 44 turret, left side
    {-0.8074, 0.7479, -0.8523, 0.5235},   // 45 turret, left side
    {-0.8523, 0.5235, -0.8448, 0.3214},   // 46 turret, left side
    {-0.8448, 0.3214, -0.643, -0.2472},   // 47 turret, left side
    {-0.643, -0.2472, -0.5009, -0.524},   // 48 turret, left side
    {-0.5009, -0.524, -0.314, -0.6063},   // 49 turret, left side
    {-0.314, -0.6063, 0.314, -0.6063},    // 50 turret, rear edge
    {0.5009, -0.524, 0.314, -0.6063},     // 51 turret, right side
    {0.8448, 0.3214, 0.643, -0.2472},     // 52 turret, right side
    {0.643, -0.2472, 0.5009, -0.524},     // 53 turret, right side
    {0.8523, 0.5235, 0.8448, 0.3214},     // 54 turret, right side
    {0.8074, 0.7479, 0.8523, 0.5235},     // 55 turret, right side
    {0.6654, 1.0397, 0.8074, 0.7479},     // 56 turret, right side
    {0.4561, 1.3389, 0.6654, 1.0397},     // 57 turret, right side
    {0.3438, 1.3389, 0.4561, 1.3389},     // 58 turret, right side
});

} // namespace stelovir
