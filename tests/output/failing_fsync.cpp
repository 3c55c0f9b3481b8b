// Loaded with LD_PRELOAD: every fsync and fdatasync fails with EIO, as on a
// disk that loses the writes it had taken.
#include <cerrno>

extern "C" int fsync(int) {
    errno = EIO;
    return -1;
}

extern "C" int fdatasync(int) {
    errno = EIO;
    return -1;
}
