#pragma once

#include "cli/gui_session.h"
#include "cli/invocation.h"
#include "language/interface_language.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <string>

namespace stelovir {

// Runs what a command line answered in a translation needs for it from its
// first text on: an application holding the translator. For a command that
// draws that is the GUI application it draws with, started before its inputs
// are read (its own GuiSession then finds it running); for anything else a
// plain one, which needs no display. In Russian, the language the texts are
// written in, it runs nothing.
class LanguageSession {
public:
    // invocation is nullptr for a call that could not be read.
    LanguageSession(Language language, const std::string& program, const Invocation* invocation);

private:
    std::unique_ptr<GuiSession> gui_;
    std::string program_;
    std::array<char*, 2> argv_{};
    int argc_ = 1;
    std::unique_ptr<QCoreApplication> core_;
};

} // namespace stelovir
