#include "raster/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace stelovir {

namespace {

__attribute__((target("avx"))) void zero_upper_lanes() {
    _mm256_zeroupper();
}

bool has_avx() {
    // Tells the processor's AVX and the system's saving of its registers.
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

} // namespace

void clear_vector_upper_state() {
    if (has_avx())
        zero_upper_lanes();
}

} // namespace stelovir

#else

namespace stelovir {

void clear_vector_upper_state() {}

} // namespace stelovir

#endif
