// Fuzzes the window: each input is a script of user actions, performed on a
// fresh window with every invariant checked after every action.
#include "action_interpreter.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A warning from Qt or from us is a finding, like a crash. The font
// database's note that no installed font shapes some rare script is not.
void fail_on_warnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.contains(QStringLiteral("OpenType support missing for ")))
        return;
    std::fprintf(stderr, "Qt message: %s\n", qPrintable(message));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One application for the whole run; windows come and go with the inputs.
    // It is never destroyed: the fuzzer ends the process with exit(), when
    // Qt's own globals may already be gone.
    [[maybe_unused]] static const auto* const application = new QApplication(*argc, *argv);
    qInstallMessageHandler(fail_on_warnings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stelovir::testing::ActionInterpreter interpreter;
    if (!interpreter.run({data, size})) {
        std::fprintf(stderr, "broken invariant: %s\n", interpreter.failure().c_str());
        std::abort();
    }
    return 0;
}
