#pragma once

#include <thread>

namespace stelovir {

// Work that the window's first paint needs and that needs no window system,
// done on a thread of its own while the application connects to the display:
// the font configuration is read and the image format plugins are loaded.
// Make it on the main thread after the command line's core application, so
// that the main thread is the one the toolkit knows as its own.
class StartupPreparation {
public:
    StartupPreparation();
    ~StartupPreparation();
    StartupPreparation(const StartupPreparation&) = delete;
    StartupPreparation& operator=(const StartupPreparation&) = delete;

    // Returns when the work is done; call it before the window is made.
    void wait();

private:
    std::thread worker_;
};

} // namespace stelovir
