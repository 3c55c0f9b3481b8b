#pragma once

#include "cli/invocation.h"
#include "output/output_stream.h"

#include <QByteArrayView>

#include <string>

namespace stelovir {

// A command's output as it is made: the file -o names, else standard
// output. Bytes gather in a buffer of a few dozen kilobytes and go out
// whenever it fills, so that a long table is never held whole.
class StreamedOutput {
public:
    explicit StreamedOutput(const Invocation& invocation);

    // The buffer to append to; hand it out with flush_if_full().
    std::string& buffer() { return buffer_; }
    void flush_if_full();
    // Writes out what the buffer holds now, through to the file or stream:
    // for answers someone waits on.
    void flush();
    bool failed() const { return stream_.failed(); }

    // Writes what is left and puts the output in place: exit_done, or
    // exit_not_written after saying why.
    int finish();

private:
    void write_buffer();

    OutputStream stream_;
    std::string buffer_;
};

} // namespace stelovir
