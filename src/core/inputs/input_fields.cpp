#include "inputs/input_fields.h"

#include "surface/number_text.h"

namespace stelovir::scale {

ScaleChange scale_changed(int bar) {
    return {.label = integer_text(label_percent(bar)), .sight_scale = static_cast<double>(bar)};
}

} // namespace stelovir::scale
