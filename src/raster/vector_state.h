#pragma once

namespace stelovir {

// Leaves the vector unit's upper lanes clear. A wide fill (a large image
// filled with AVX or AVX-512 stores) may leave them in use, and on some
// processors every plain floating-point instruction then runs many times
// slower until they are cleared: atan and tan thirty times, on Intel's
// processors with AVX-512. Costs a cycle where the processor has AVX, nothing
// elsewhere.
void clear_vector_upper_state();

} // namespace stelovir
