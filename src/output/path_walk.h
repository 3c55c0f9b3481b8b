#pragma once

#include "output/file_descriptor.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace stelovir {

// Where an output path leads. Every symbolic link on the way is followed
// as the kernel's protected-links rule has it: in a sticky folder anyone
// may write to (such as /tmp), only a link that belongs to the writer or to
// the folder's owner. The folder that holds the last name stays open, so
// that everything done there later happens in the folder judged, whatever
// is renamed meanwhile.
struct WalkedPath {
    QString failure;           // why the path leads nowhere to write, with the place
    std::optional<int> stream; // it leads to one of the program's own streams
    FileDescriptor folder;     // the folder holding the last name (O_PATH)
    std::string name;          // the last name in it
    std::string shown;         // the path as followed, for messages
    std::string folder_shown;  // the folder's path as followed
    bool exists = false;
    struct stat status {}; // the last name's status when it exists: never a link
};

// streams: whether a link to /dev/stdout, /proc/self/fd/N and the like
// may lead to the program's own stream; where not, it is refused.
WalkedPath walk_output_path(std::string_view path, bool streams);

} // namespace stelovir
