// Fuzzes reading numbers from texts and writing them: see check_number_text.
#include "number_properties.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem =
        stelovir::testing::check_number_text({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "broken property: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
