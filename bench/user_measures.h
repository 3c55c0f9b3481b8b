#pragma once

namespace stelovir::bench {

// What a user of the program meets, measured from outside: start-up to the
// first painted window and peak memory against an empty Qt window, and one
// step through the real window on an X server. Prints each figure with its
// goal; returns whether all were met.
bool measure_what_users_feel();

} // namespace stelovir::bench
