#pragma once

#include <sys/stat.h>

namespace stelovir {

// Gives the new file to_fd what decides who may use the earlier file
// from_fd (whose status is given): its owner and group (the group alone
// where the owner cannot be given), its permission bits, its ACL and its
// other extended attributes, and takes away what the new file got that the
// earlier one lacks (a folder's default ACL). True when the new file now
// matches in all of them; where it cannot, false, and the new file must not
// take the earlier one's place.
bool carry_over_access(int from_fd, const struct stat& from, int to_fd);

} // namespace stelovir
