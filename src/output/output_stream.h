#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <string>

namespace stelovir {

// Which targets a path may name.
enum class OutputTargets {
    any,              // a regular file, a device, a FIFO, standard output
    regular_file_only // a regular file or none yet; anything else is refused
};

// Where output goes, written as it is made: the bytes pass through a small
// buffer to the file or device, so memory stays bounded however long the
// output. A path names a file by its bytes, used exactly as given; "-",
// /dev/stdout, /dev/stderr and /dev/fd/N name the program's own streams.
// Every link on the path is followed by the kernel's rule for sticky
// folders (see path_walk.h). A regular file (or none yet) is written into
// an unnamed file beside its place, flushed and synced, and put there whole
// by commit(), the folder synced after it; the new file gets everything
// that decides who may use the earlier one, and a link to it stays a link.
// Where a new file cannot take the earlier one's place unchanged (several
// hard links, an owner or ACL the writer cannot give, a mount point, a
// sticky or append-only folder, a folder that refuses new files), the
// output is kept aside and the earlier file rewritten in place at commit(),
// under a lock, once the room for it is sure. Where the file system has no
// unnamed files, the output is kept aside and named beside the target only
// at commit(). While a file is put in place, the ending signals wait. A
// device, FIFO or standard output is written straight into, never replaced
// or created. The first failure is kept: later writes do nothing and
// commit() reports it. Destroyed without commit(), an earlier file stays as
// it was and nothing is left behind.
class OutputStream {
public:
    static OutputStream to_standard_output();
    static OutputStream to_path(std::string path, OutputTargets targets = OutputTargets::any);

    OutputStream(OutputStream&&) noexcept;
    OutputStream& operator=(OutputStream&&) noexcept;
    ~OutputStream();

    void write(QByteArrayView bytes);
    // Writes what the buffer holds through to the target now, for a reader
    // that waits on it (a pipe, a terminal).
    void flush();
    // A failure so far: opening the target, or a write.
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
