#pragma once

#include "cli/invocation.h"

#include <QGuiApplication>

#include <memory>
#include <string>
#include <vector>

namespace stelovir {

// The GUI application a drawing command needs for its text: on the offscreen
// platform, which needs no display, unless the toolkit's options name another.
// Where an application runs already, that one is used.
class GuiSession {
public:
    GuiSession(const std::string& program, const Invocation& invocation);

private:
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_ = 0;
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace stelovir
