#include "cli/gui_session.h"

#include <cstdio>

namespace stelovir {

namespace {

// The toolkit's notes about its surroundings (no runtime directory, a font
// taken in place of another) mean nothing to someone writing a file; its
// critical messages still show.
void quiet_handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

GuiSession::GuiSession(const std::string& program, const Invocation& invocation) {
    // A command answered in a translation has started it already.
    if (QCoreApplication::instance() != nullptr)
        return;
    arguments_.push_back(program);
    arguments_.insert(arguments_.end(), invocation.toolkit_arguments.begin(),
                      invocation.toolkit_arguments.end());
    // An environment that names a platform for the desktop's windows does
    // not make a command that writes a file need a display.
    if (!invocation.platform_chosen) {
        arguments_.emplace_back("-platform");
        arguments_.emplace_back("offscreen");
    }
    for (std::string& argument : arguments_)
        argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
    qInstallMessageHandler(quiet_handler);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

} // namespace stelovir
