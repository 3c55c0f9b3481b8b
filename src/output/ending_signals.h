#pragma once

namespace stelovir {

// While an object lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT are held back
// for the whole process, whichever thread they reach: a file being put in
// place is finished (or taken away) first. One that came meanwhile is
// raised again when the last object goes, with the handling the program had
// before. A signal the program ignores stays ignored; SIGKILL cannot wait.
class EndingSignalsDeferred {
public:
    EndingSignalsDeferred();
    ~EndingSignalsDeferred();
    EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
    EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;
};

} // namespace stelovir
