#!/usr/bin/python3
"""A FUSE file system that passes everything through to a folder, as a
network file system does: it has no unnamed files (O_TMPFILE). Runs in the
foreground until unmounted:

    passthrough_fs.py BACKING MOUNT [--fail-rename EIO|EXDEV] [--hold-hidden RELEASE]

--fail-rename makes every rename fail with that error. --hold-hidden holds
the first write into a hidden file (a name starting with a dot) until the
file RELEASE exists, so that a test can act while a writer is in the middle
of putting its file in place.
"""
import argparse
import errno
import os
import time

from fusepy import FUSE, FuseOSError, Operations


class Passthrough(Operations):
    def __init__(self, root, fail_rename, hold_hidden):
        self.root = root
        self.fail_rename = fail_rename
        self.hold_hidden = hold_hidden

    def _path(self, path):
        return self.root + path

    def __call__(self, op, *args):
        try:
            return super().__call__(op, *args)
        except OSError as error:
            raise FuseOSError(error.errno or errno.EIO)

    def getattr(self, path, fh=None):
        status = os.lstat(self._path(path))
        return {key: getattr(status, key) for key in (
            'st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime', 'st_nlink', 'st_size',
            'st_uid', 'st_ino', 'st_blocks')}

    def access(self, path, mode):
        if not os.access(self._path(path), mode):
            raise FuseOSError(errno.EACCES)

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self._path(path))

    def readlink(self, path):
        return os.readlink(self._path(path))

    def mknod(self, path, mode, dev):
        os.mknod(self._path(path), mode, dev)

    def mkdir(self, path, mode):
        os.mkdir(self._path(path), mode)

    def rmdir(self, path):
        os.rmdir(self._path(path))

    def symlink(self, target, source):
        os.symlink(source, self._path(target))

    def link(self, target, source):
        os.link(self._path(source), self._path(target))

    def unlink(self, path):
        os.unlink(self._path(path))

    def rename(self, old, new):
        if self.fail_rename:
            raise FuseOSError(getattr(errno, self.fail_rename))
        os.rename(self._path(old), self._path(new))

    def chmod(self, path, mode):
        os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._path(path), uid, gid)

    def truncate(self, path, length, fh=None):
        os.truncate(self._path(path), length)

    def utimens(self, path, times=None):
        os.utime(self._path(path), times)

    def statfs(self, path):
        status = os.statvfs(self._path(path))
        return {key: getattr(status, key) for key in (
            'f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree', 'f_files',
            'f_flag', 'f_frsize', 'f_namemax')}

    def open(self, path, flags):
        return os.open(self._path(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self._path(path), os.O_RDWR | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        if self.hold_hidden and os.path.basename(path).startswith('.'):
            while not os.path.exists(self.hold_hidden):
                time.sleep(0.01)
            self.hold_hidden = None
        return os.pwrite(fh, data, offset)

    def flush(self, path, fh):
        return 0

    def release(self, path, fh):
        os.close(fh)

    def fsync(self, path, datasync, fh):
        os.fsync(fh)
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('backing')
    parser.add_argument('mount')
    parser.add_argument('--fail-rename')
    parser.add_argument('--hold-hidden')
    arguments = parser.parse_args()
    FUSE(Passthrough(os.path.realpath(arguments.backing), arguments.fail_rename,
                     arguments.hold_hidden),
         arguments.mount, foreground=True, nothreads=True, allow_other=True,
         default_permissions=True, use_ino=True, big_writes=True)


if __name__ == '__main__':
    main()
