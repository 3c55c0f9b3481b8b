#pragma once

#include <string>
#include <sys/types.h>

namespace stelovir::bench {

// A private X server (Xvfb) on a free display for the life of the object, so
// that the benchmark can measure the window as a window system shows it;
// started by scripts/with_x_server.sh, as every X test starts its server.
// When Xvfb is not installed or does not come up, ready() is false.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ready() const { return !name_.empty(); }
    // ":N", the value of DISPLAY for programs that should use it.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    int input_ = -1; // the held shell's input; closing it ends the server
    std::string name_;
};

} // namespace stelovir::bench
