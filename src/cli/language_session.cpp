#include "cli/language_session.h"

#include "cli/console.h"

namespace stelovir {

namespace {

bool draws(const Invocation* invocation) {
    return invocation != nullptr && !invocation->help && !invocation->version &&
           (invocation->command == Command::render || invocation->command == Command::card);
}

} // namespace

LanguageSession::LanguageSession(Language language, const std::string& program,
                                 const Invocation* invocation)
    : program_(program) {
    if (language == Language::russian)
        return;
    if (draws(invocation)) {
        gui_ = std::make_unique<GuiSession>(program, *invocation);
    } else {
        argv_ = {program_.data(), nullptr};
        core_ = std::make_unique<QCoreApplication>(argc_, argv_.data());
    }
    if (const QString problem = install_interface_language(*QCoreApplication::instance(), language);
        !problem.isEmpty())
        print_message(problem);
}

} // namespace stelovir
