#include "targets/print_marker.h"

namespace stelovir {

void print_marker(const SightState&, const ControlView&, Surface&, double, double, double,
                  double) {}

} // namespace stelovir
