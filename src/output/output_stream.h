#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <string>

namespace stelovir {

// Where a command's output goes, written as it is made. A path names a file
// by the bytes given on the command line; standard output has none.
// A regular file (or none yet) is written beside its place and put there
// whole by commit(); a device, FIFO or standard output is written straight
// into. The first failure is kept: later writes do nothing and commit()
// reports it. Destroyed without commit(), an earlier file stays as it was
// and nothing is left behind.
class OutputStream {
public:
    static OutputStream to_standard_output();
    static OutputStream to_path(std::string path);

    OutputStream(OutputStream&&) noexcept;
    OutputStream& operator=(OutputStream&&) noexcept;
    ~OutputStream();

    void write(QByteArrayView bytes);
    bool failed() const;
    // Empty when everything was written whole, else why not, in the
    // interface's language, with the place it concerns.
    QString commit();

private:
    struct State;
    explicit OutputStream(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace stelovir
