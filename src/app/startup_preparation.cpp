#include "app/startup_preparation.h"

#include <QImageReader>
#include <QThread>

#ifdef STELOVIR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace stelovir {

StartupPreparation::StartupPreparation() {
    // The toolkit takes the first thread that asks for its thread data as the
    // main thread: make sure that is this one.
    QThread::currentThread();
    worker_ = std::thread([] {
#ifdef STELOVIR_HAVE_FONTCONFIG
        // Reading the system's font configuration takes longer than anything
        // else before the first paint; the font database does it on first use
        // unless it has been done.
        FcInit();
#endif
        // The style reads an image file of its own for the frames, and
        // reading a file asks every image format plugin about it.
        QImageReader::supportedImageFormats();
    });
}

StartupPreparation::~StartupPreparation() {
    wait();
}

void StartupPreparation::wait() {
    if (worker_.joinable())
        worker_.join();
}

} // namespace stelovir
