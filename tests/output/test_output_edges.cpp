// The writer at the edges of real folders: who may use a replaced file
// (owner, group, mode, ACL, extended attributes), hard links, targets that
// may be written but not replaced (mount points, another's file in a sticky
// folder, append-only folders), the folder's sync before the journal
// commits, a FUSE file system without unnamed files and signals while
// writing there, the in-place guard on a disk that cannot reserve room,
// writers side by side, links on the way through sticky folders, and the
// messages for causes that lie elsewhere (the temporary folder, a removed
// working folder, a rename across file systems, a long path). Cases that
// need another user run the program as nobody (setpriv); those that need
// root to mount say so when skipped.
#include "form/picture_file.h"
#include "output/output_stream.h"
#include "scratch_file_system.h"
#include "target_checks.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <thread>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

const QString program = QStringLiteral(STELOVIR_BINARY);
const QByteArray earlier = "the earlier file, which must survive\n";
const QStringList table{"table", "--height", "100:3000:10"};

// The program run in folder as root or, with user "nobody" (its groups
// after a colon: "nobody:100"), as that user.
ProgramRun run_as(const QString& user, const QString& folder, const QStringList& arguments,
                  const QStringList& settings = {}) {
    if (user.isEmpty())
        return run_program(program, arguments, folder, settings);
    return run_program("setpriv",
                       as_nobody(user.section(':', 1)) + QStringList{program} + arguments, folder,
                       settings);
}

QByteArray table_output() {
    const ProgramRun run = run_program(program, table);
    return run.exit_code == 0 ? run.out : QByteArray();
}

bool run_tool(const QString& tool, const QStringList& arguments, QString* said = nullptr) {
    QProcess process;
    process.start(tool, arguments);
    const bool done = process.waitForFinished(60000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (said)
        *said = QString::fromLocal8Bit(process.readAllStandardError() +
                                       process.readAllStandardOutput());
    return done;
}

bool set_attribute_flags(const QString& path, int add, int remove) {
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int flags = 0;
    const bool done =
        fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
        ((flags = (flags | add) & ~remove), ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0)
        ::close(fd);
    return done;
}

// A file system in an image file inside the scratch folder, mounted through
// a loop device while the object lives.
class ImageMount {
public:
    ImageMount(const QString& image, const QString& folder, const QString& type,
               const QString& options, qint64 size = 32 << 20)
        : folder_(folder) {
        QFile file(image);
        if (size > 0 && !(file.open(QIODevice::WriteOnly) && file.resize(size))) {
            error_ = "cannot make the image";
            return;
        }
        file.close();
        if (size > 0 && !run_tool("mkfs." + type, {"-q", "-F", image}, &error_))
            return;
        mounted_ = run_tool("mount", {"-t", type, "-o", "loop," + options, image, folder}, &error_);
    }
    ~ImageMount() { unmount(); }
    ImageMount(const ImageMount&) = delete;
    ImageMount& operator=(const ImageMount&) = delete;

    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    void unmount() {
        if (mounted_)
            run_tool("umount", {folder_});
        mounted_ = false;
    }

private:
    QString folder_;
    bool mounted_ = false;
    QString error_;
};

// The FUSE file system of passthrough_fs.py on mount, passing through to
// backing, while the object lives.
class FuseMount {
public:
    FuseMount(const QString& backing, const QString& mount, const QStringList& options = {})
        : mount_(mount) {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            error_ = "/dev/fuse is missing or closed here";
            return;
        }
        if (!run_tool("/usr/bin/python3", {"-c", "import fusepy"})) {
            error_ = "python3-fusepy is not installed (bash dev.sh test installs it)";
            return;
        }
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("/usr/bin/python3",
                       QStringList{STELOVIR_PASSTHROUGH_FS, backing, mount} + options);
        struct statfs status {};
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired();) {
            if (::statfs(native(mount).constData(), &status) == 0 && status.f_type == 0x65735546) {
                mounted_ = true;
                return;
            }
            if (process_.waitForFinished(10))
                break;
        }
        error_ =
            "the FUSE file system did not come up: " + QString::fromLocal8Bit(process_.readAll());
    }
    ~FuseMount() {
        if (mounted_)
            ::umount2(native(mount_).constData(), MNT_DETACH);
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(20000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    bool mounted() const { return mounted_; }
    QString error() const { return error_; }

private:
    QString mount_;
    QProcess process_;
    bool mounted_ = false;
    QString error_;
};

// The bytes a process has written so far, from /proc.
qint64 written_by(qint64 pid) {
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

QImage white_picture() {
    QImage picture(333, 324, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

class OutputEdgesTest : public QObject {
    Q_OBJECT
private slots:
    void access_is_kept_data();
    void access_is_kept();
    void hard_links_see_the_new_bytes_data();
    void hard_links_see_the_new_bytes();
    void writable_but_unreplaceable_data();
    void writable_but_unreplaceable();
    void durable_before_the_journal_commits_data();
    void durable_before_the_journal_commits();
    void no_leftovers_without_unnamed_files_data();
    void no_leftovers_without_unnamed_files();
    void in_place_guard_data();
    void in_place_guard();
    void in_place_writers_take_turns();
    void links_on_the_way_data();
    void links_on_the_way();
    void messages_name_the_cause_data();
    void messages_name_the_cause();
    void window_save_names_the_cause();
    void refusals_leave_the_file_data();
    void refusals_leave_the_file();
};

void OutputEdgesTest::access_is_kept_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("writer"); // "" root, else "nobody[:groups]"
    QTest::addColumn<bool>("in_place");
    QTest::newRow("a private file") << "mode 0600"
                                    << "" << false;
    QTest::newRow("an ACL for a named user") << "ACL"
                                             << "" << false;
    QTest::newRow("extended attributes") << "attributes"
                                         << "" << false;
    QTest::newRow("a folder's default ACL the file lacks") << "default ACL"
                                                           << "" << false;
    QTest::newRow("the writer's own file of another group it is in") << "own, group users"
                                                                     << "nobody:100" << false;
    QTest::newRow("another's file in a group the writer is in") << "root's, group users"
                                                                << "nobody:100" << true;
    QTest::newRow("another's file with an ACL for the writer") << "root's, ACL for nobody"
                                                               << "nobody" << true;
}

// A file replaced keeps everything that decides who may use it; where a
// new file cannot be given all of it, the file is written in place.
void OutputEdgesTest::access_is_kept() {
    QFETCH(QString, setting);
    QFETCH(QString, writer);
    QFETCH(bool, in_place);
    if (!is_root())
        QSKIP("needs root to give files to other users");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath("out");
    QVERIFY(QDir(scratch.path()).mkdir("out"));
    QCOMPARE(::chmod(native(scratch.path()).constData(), 0755), 0);
    const QString file = folder + "/table.csv";
    QVERIFY(write_bytes(file, earlier));
    QString said;
    if (setting == "mode 0600") {
        QCOMPARE(::chmod(native(file).constData(), 0600), 0);
    } else if (setting == "ACL") {
        QVERIFY2(run_tool("setfacl", {"-m", "u:nobody:rw,g:users:r", file}, &said),
                 qPrintable(said));
    } else if (setting == "attributes") {
        QCOMPARE(::setxattr(native(file).constData(), "user.origin", "sight", 5, 0), 0);
        QCOMPARE(::setxattr(native(file).constData(), "user.checked", "", 0, 0), 0);
    } else if (setting == "default ACL") {
        QVERIFY2(run_tool("setfacl", {"-d", "-m", "u:nobody:rwx", folder}, &said),
                 qPrintable(said));
    } else if (setting == "own, group users") {
        QCOMPARE(::chown(native(folder).constData(), nobody, 100), 0);
        QCOMPARE(::chown(native(file).constData(), nobody, 100), 0);
        QCOMPARE(::chmod(native(file).constData(), 0640), 0);
    } else if (setting == "root's, group users") {
        QCOMPARE(::chown(native(folder).constData(), nobody, nobody), 0);
        QCOMPARE(::chown(native(file).constData(), 0, 100), 0);
        QCOMPARE(::chmod(native(file).constData(), 0664), 0);
    } else if (setting == "root's, ACL for nobody") {
        QCOMPARE(::chown(native(folder).constData(), nobody, nobody), 0);
        QCOMPARE(::chmod(native(file).constData(), 0644), 0);
        QVERIFY2(run_tool("setfacl", {"-m", "u:nobody:rw", file}, &said), qPrintable(said));
    }
    const struct stat before = status_of(file);
    const QMap<QByteArray, QByteArray> attributes = attributes_of(file);
    if (setting.contains("ACL") && setting != "default ACL")
        QVERIFY(attributes.contains("system.posix_acl_access"));

    const ProgramRun run = run_as(writer, folder, table + QStringList{"-o", file});
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QCOMPARE(read_bytes(file), table_output());
    const struct stat after = status_of(file);
    QCOMPARE(after.st_ino == before.st_ino, in_place);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(attributes_of(file), attributes);
    QCOMPARE(entries(folder), QList<QByteArray>{"table.csv"});
}

void OutputEdgesTest::hard_links_see_the_new_bytes_data() {
    QTest::addColumn<bool>("window");
    QTest::newRow("a command") << false;
    QTest::newRow("the window's save") << true;
}

// Every name of a file with several sees the new bytes: it is written in
// place.
void OutputEdgesTest::hard_links_see_the_new_bytes() {
    QFETCH(bool, window);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString file = scratch.filePath(window ? "Bomb_sight.bmp" : "a.csv");
    const QString other = scratch.filePath("b");
    QVERIFY(write_bytes(file, earlier));
    QCOMPARE(::link(native(file).constData(), native(other).constData()), 0);
    const ino_t inode = status_of(file).st_ino;
    if (window) {
        QCOMPARE(save_bitmap(white_picture(), file), QString());
    } else {
        const ProgramRun run = run_as({}, scratch.path(), table + QStringList{"-o", file});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(read_bytes(file), table_output());
    }
    QVERIFY(read_bytes(file) != earlier);
    QCOMPARE(read_bytes(other), read_bytes(file));
    QCOMPARE(status_of(file).st_ino, inode);
    QCOMPARE(status_of(file).st_nlink, nlink_t{2});
    QCOMPARE(entries(scratch.path()).size(), 2);
}

void OutputEdgesTest::writable_but_unreplaceable_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message"); // empty: written
    QTest::newRow("a bind-mounted file") << "bind mount"
                                         << "";
    QTest::newRow("another user's writable file in a sticky folder") << "sticky"
                                                                     << "";
    QTest::newRow("an append-only folder") << "append-only folder"
                                           << "";
    QTest::newRow("a new file in an append-only folder") << "append-only folder, new file"
                                                         << "";
    QTest::newRow("an append-only file") << "append-only file"
                                         << "Файл разрешено только дополнять (атрибут a, chattr)";
}

// A file the writer may write but not replace is written in place, and no
// file is left beside it; one that may only be added to is refused.
void OutputEdgesTest::writable_but_unreplaceable() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    if (!is_root())
        QSKIP("needs root to mount, give files to other users and set attributes");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QCOMPARE(::chmod(native(scratch.path()).constData(), 0755), 0);
    const QString folder = scratch.filePath("out");
    QVERIFY(QDir(scratch.path()).mkdir("out"));
    const QString file = folder + "/table.csv";
    const bool new_file = target.endsWith("new file");
    if (!new_file)
        QVERIFY(write_bytes(file, earlier));
    QString writer;
    QString written = file; // where the new bytes must arrive
    std::optional<QScopeGuard<std::function<void()>>> undo;
    if (target == "bind mount") {
        written = scratch.filePath("handed_in.csv");
        QVERIFY(write_bytes(written, earlier));
        QCOMPARE(::mount(native(written).constData(), native(file).constData(), nullptr, MS_BIND,
                         nullptr),
                 0);
        undo.emplace([file] { ::umount2(native(file).constData(), MNT_DETACH); });
    } else if (target == "sticky") {
        QCOMPARE(::chmod(native(folder).constData(), 01777), 0);
        QCOMPARE(::chown(native(file).constData(), 1234, 1234), 0);
        QCOMPARE(::chmod(native(file).constData(), 0666), 0);
        writer = "nobody";
    } else {
        const QString flagged = target == "append-only file" ? file : folder;
        if (!set_attribute_flags(flagged, FS_APPEND_FL, 0))
            QSKIP("this file system keeps no append-only attribute");
        undo.emplace([flagged] { set_attribute_flags(flagged, 0, FS_APPEND_FL); });
    }
    const ino_t inode = status_of(written).st_ino;
    const ProgramRun run = run_as(writer, scratch.path(), table + QStringList{"-o", file});
    if (message.isEmpty()) {
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(read_bytes(written), table_output());
        if (!new_file)
            QCOMPARE(status_of(written).st_ino, inode);
    } else {
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains(message + ": " + file), qPrintable(run.err));
        QCOMPARE(read_bytes(file), earlier);
    }
    QCOMPARE(entries(folder), QList<QByteArray>{"table.csv"});
}

void OutputEdgesTest::durable_before_the_journal_commits_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("new_file");
    QTest::newRow("a command replacing a file") << "command" << false;
    QTest::newRow("a command making a new file") << "command" << true;
    QTest::newRow("the window's save replacing a file") << "window" << false;
}

// On ext4 that commits its journal once a minute, a copy of the disk taken
// right after the writer returns holds the new file: the writer has synced
// the folder as well as the file.
void OutputEdgesTest::durable_before_the_journal_commits() {
    QFETCH(QString, writer);
    QFETCH(bool, new_file);
    if (!is_root())
        QSKIP("needs root to mount a disk image");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString disk = scratch.filePath("disk");
    QVERIFY(QDir(scratch.path()).mkdir("disk"));
    ImageMount mounted(scratch.filePath("disk.img"), disk, "ext4", "commit=60");
    if (!mounted.mounted())
        QSKIP(qPrintable("cannot mount an ext4 image: " + mounted.error()));
    const QString file = disk + (writer == "window" ? "/Bomb_sight.bmp" : "/table.csv");
    if (!new_file) {
        QVERIFY(write_bytes(file, earlier));
        const int fd = ::open(native(disk).constData(), O_RDONLY | O_DIRECTORY);
        QCOMPARE(::syncfs(fd), 0);
        ::close(fd);
    }
    QByteArray expected;
    if (writer == "window") {
        QCOMPARE(save_bitmap(white_picture(), file), QString());
    } else {
        const ProgramRun run = run_as({}, scratch.path(), table + QStringList{"-o", file});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    }
    expected = read_bytes(file);
    QVERIFY(QFile::copy(scratch.filePath("disk.img"), scratch.filePath("copy.img")));
    mounted.unmount();
    // The copy, its journal replayed as after a power cut.
    const QString copy = scratch.filePath("copy");
    QVERIFY(QDir(scratch.path()).mkdir("copy"));
    ImageMount replayed(scratch.filePath("copy.img"), copy, "ext4", "rw", 0);
    QVERIFY2(replayed.mounted(), qPrintable(replayed.error()));
    QCOMPARE(read_bytes(copy + "/" + QFileInfo(file).fileName()), expected);
}

void OutputEdgesTest::no_leftovers_without_unnamed_files_data() {
    QTest::addColumn<QString>("happening");
    QTest::addColumn<bool>("earlier_file");
    QTest::addColumn<QStringList>("options"); // the file system's
    QTest::newRow("a new file") << "" << false << QStringList{};
    QTest::newRow("replacing a file") << "" << true << QStringList{};
    for (const char* signal : {"SIGINT", "SIGTERM", "SIGHUP", "SIGQUIT"})
        QTest::addRow("%s while the table is made", signal) << signal << true << QStringList{};
    QTest::newRow("SIGTERM while the file is put in place")
        << "SIGTERM in place" << true << QStringList{"--hold-hidden", "%RELEASE%"};
    QTest::newRow("a rename that fails") << "" << true << QStringList{"--fail-rename", "EIO"};
    QTest::newRow("a rename refused across file systems, a new file")
        << "" << false << QStringList{"--fail-rename", "EXDEV"};
    QTest::newRow("a rename refused across file systems, an earlier file")
        << "" << true << QStringList{"--fail-rename", "EXDEV"};
}

// A FUSE file system, like NFS, SMB and sshfs, makes no unnamed files: the
// output is kept aside and named beside the target only while it is put in
// place. Whatever ends the writer, no file is left behind.
void OutputEdgesTest::no_leftovers_without_unnamed_files() {
    QFETCH(QString, happening);
    QFETCH(bool, earlier_file);
    QFETCH(QStringList, options);
    if (!is_root())
        QSKIP("needs root to mount a FUSE file system");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString backing = scratch.filePath("backing");
    const QString mount = scratch.filePath("mount");
    const QString aside = scratch.filePath("aside"); // TMPDIR
    for (const char* name : {"backing", "mount", "aside"})
        QVERIFY(QDir(scratch.path()).mkdir(name));
    const QString release = scratch.filePath("release");
    options.replaceInStrings("%RELEASE%", release);
    const FuseMount fuse(backing, mount, options);
    if (!fuse.mounted())
        QSKIP(qPrintable(fuse.error()));
    QCOMPARE(::open(native(mount).constData(), O_TMPFILE | O_WRONLY, 0600), -1);
    QCOMPARE(errno, EOPNOTSUPP);

    const QString file = mount + "/table.csv";
    if (earlier_file)
        QVERIFY(write_bytes(file, earlier));
    // A long table, so that a signal comes while it is made.
    const QStringList big =
        happening.isEmpty() ? table : QStringList{"table",  "--height", "100:3000:1", "--angle",
                                                  "1:90:1", "--speed",  "100:700:300"};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", aside);
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch.path());
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none); // SIGQUIT dumps no core
    });
    process.start(program, big + QStringList{"-o", file});
    QVERIFY(process.waitForStarted());
    const int signal = happening.startsWith("SIGINT")    ? SIGINT
                       : happening.startsWith("SIGTERM") ? SIGTERM
                       : happening.startsWith("SIGHUP")  ? SIGHUP
                                                         : SIGQUIT;
    if (happening.endsWith("in place")) {
        // The file system holds the first write into the hidden new file.
        const auto named = [&] {
            const QList<QByteArray> names = entries(backing);
            return std::any_of(names.begin(), names.end(), [](const QByteArray& name) {
                return name.startsWith(".stelovir-");
            });
        };
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired() && !named())
            QVERIFY(!process.waitForFinished(5));
        QVERIFY2(!deadline.hasExpired(), "the new file never got its name");
        ::kill(static_cast<pid_t>(process.processId()), signal);
        QVERIFY(write_bytes(release, "go"));
    } else if (!happening.isEmpty()) {
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired() && written_by(process.processId()) < (4 << 20))
            QVERIFY2(!process.waitForFinished(1), "the table was written before the signal");
        ::kill(static_cast<pid_t>(process.processId()), signal);
    }
    QVERIFY(process.waitForFinished(120000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    const QByteArray reference = table_output();
    const bool renames = !options.contains("--fail-rename");
    if (!happening.isEmpty()) {
        // Ended by the signal: before the file was put in place, or after.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signal);
        if (happening.endsWith("in place"))
            QCOMPARE(read_bytes(file).size(), run_program(program, big).out.size());
        else
            QCOMPARE(read_bytes(file), earlier);
    } else if (renames || (options.contains("EXDEV") && earlier_file)) {
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        QCOMPARE(read_bytes(file), reference);
    } else {
        QCOMPARE(process.exitCode(), 1);
        const QString reason = options.contains("EIO")
                                   ? "Ошибка ввода-вывода"
                                   : "Переименование между разными файловыми системами невозможно";
        QVERIFY2(err.contains(reason + ": " + file), qPrintable(err));
        QCOMPARE(read_bytes(file), earlier_file ? earlier : QByteArray("(missing)"));
    }
    QCOMPARE(entries(backing), earlier_file || process.exitCode() == 0
                                   ? QList<QByteArray>{"table.csv"}
                                   : QList<QByteArray>{});
    QCOMPARE(entries(aside), QList<QByteArray>{});
}

void OutputEdgesTest::in_place_guard_data() {
    QTest::addColumn<QString>("disk");
    QTest::addColumn<qint64>("earlier_size");
    QTest::addColumn<bool>("fits");
    QTest::newRow("ext3, no way to reserve room, a disk too full")
        << "ext3" << qint64{3205} << false;
    QTest::newRow("ext3, no way to reserve room, room enough") << "ext3" << qint64{3205} << true;
    QTest::newRow("ext3, a shorter output over a sparse file")
        << "ext3 sparse" << qint64{200000} << true;
    QTest::newRow("a shorter output over a long file") << "" << qint64{200000} << true;
    QTest::newRow("a full temporary folder") << "full TMPDIR" << qint64{3205} << false;
}

// The in-place rewrite (here of a file with two names, on ext3 in a folder
// that takes no new file) changes the earlier file only once its new bytes
// are sure to fit, and leaves it exactly the new output however long it
// was.
void OutputEdgesTest::in_place_guard() {
    QFETCH(QString, disk);
    QFETCH(qint64, earlier_size);
    QFETCH(bool, fits);
    if (!disk.isEmpty() && !is_root())
        QSKIP("needs root to mount a disk image or a small file system");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString folder = scratch.path();
    QString tmpdir = scratch.path();
    std::optional<ImageMount> image;
    std::optional<ScratchMount> small;
    if (disk.startsWith("ext3")) {
        folder = scratch.filePath("disk");
        QVERIFY(QDir(scratch.path()).mkdir("disk"));
        image.emplace(scratch.filePath("disk.img"), folder, "ext3", "rw");
        if (!image->mounted())
            QSKIP(qPrintable("cannot mount an ext3 image: " + image->error()));
    } else if (disk == "full TMPDIR") {
        tmpdir = scratch.filePath("tmp");
        QVERIFY(QDir(scratch.path()).mkdir("tmp"));
        small.emplace(tmpdir, "tmpfs", "size=256k");
        if (!small->mounted())
            QSKIP(qPrintable(QString("cannot mount a small file system: ") + small->error()));
    }
    const QString file = folder + "/table.csv";
    QByteArray before = QByteArray(earlier).repeated(int(earlier_size / earlier.size()) + 1);
    before.truncate(earlier_size);
    QVERIFY(write_bytes(file, before));
    if (disk == "ext3 sparse") {
        QCOMPARE(::truncate(native(file).constData(), 0), 0);
        QCOMPARE(::truncate(native(file).constData(), earlier_size), 0);
        before = QByteArray(earlier_size, '\0');
    }
    QCOMPARE(::link(native(file).constData(), native(folder + "/other").constData()), 0);
    // On ext3 the writer is not root, for whom the file system keeps room.
    const QString writer = disk.startsWith("ext3") ? "nobody" : "";
    if (!writer.isEmpty()) {
        QCOMPARE(::chmod(native(scratch.path()).constData(), 0755), 0);
        QCOMPARE(::chown(native(folder).constData(), nobody, nobody), 0);
        QCOMPARE(::chown(native(file).constData(), nobody, nobody), 0);
    }
    if (disk == "ext3") {
        QVERIFY(fill_leaving(folder, fits ? 4 << 20 : 0));
        // A folder that takes no new file: in place for every writer.
        QCOMPARE(::chmod(native(folder).constData(), 0555), 0);
    }
    if (disk == "full TMPDIR")
        QVERIFY(fill_leaving(tmpdir, 0));
    const ProgramRun run =
        run_as(writer, scratch.path(), table + QStringList{"-o", file}, {"TMPDIR=" + tmpdir});
    if (fits) {
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(read_bytes(file), table_output());
    } else {
        QCOMPARE(run.exit_code, 1);
        const QString reason =
            disk == "ext3"
                ? "Диск заполнен: " + file
                : "Во временном каталоге нет места (другой каталог задаёт TMPDIR): " + tmpdir;
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QCOMPARE(read_bytes(file), before);
    }
    QCOMPARE(read_bytes(folder + "/other"), read_bytes(file));
}

// Two writers rewriting one file in place at once take turns: the file ends
// as one output or the other, never a mix.
void OutputEdgesTest::in_place_writers_take_turns() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString file = scratch.filePath("out.bin");
    QVERIFY(write_bytes(file, earlier));
    QCOMPARE(::link(native(file).constData(), native(scratch.filePath("other")).constData()), 0);
    const QByteArray first(48 << 20, 'a');
    const QByteArray second(48 << 20, 'b');
    for (int round = 0; round < 6; ++round) {
        OutputStream one = OutputStream::to_path(native(file).toStdString());
        OutputStream two = OutputStream::to_path(native(file).toStdString());
        one.write(first);
        two.write(second);
        std::atomic<int> ready{0};
        QString failures[2];
        const auto commit = [&](OutputStream& stream, QString& failure) {
            ++ready;
            while (ready.load() < 2) {
            }
            failure = stream.commit();
        };
        std::thread a(commit, std::ref(one), std::ref(failures[0]));
        std::thread b(commit, std::ref(two), std::ref(failures[1]));
        a.join();
        b.join();
        QCOMPARE(failures[0], QString());
        QCOMPARE(failures[1], QString());
        const QByteArray result = read_bytes(file);
        QVERIFY2(result == first || result == second, qPrintable(QString("round %1").arg(round)));
    }
    QCOMPARE(entries(scratch.path()), (QList<QByteArray>{"other", "out.bin"}));
}

void OutputEdgesTest::links_on_the_way_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's folder link in a sticky folder")
        << "another's folder link" << false;
    QTest::newRow("the writer's own folder link in a sticky folder") << "own folder link" << true;
    QTest::newRow("a link of the sticky folder's owner") << "folder owner's link" << true;
    QTest::newRow("a link to an absolute path") << "absolute" << true;
}

// Every link on the way is judged by the kernel's rule for sticky folders,
// a folder's as a file's; an absolute target is taken from the root.
void OutputEdgesTest::links_on_the_way() {
    QFETCH(QString, link);
    QFETCH(bool, followed);
    if (!is_root())
        QSKIP("needs root to give links to other users");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QCOMPARE(::chmod(native(scratch.path()).constData(), 0755), 0);
    const QString shared = scratch.filePath("shared");
    const QString elsewhere = scratch.filePath("elsewhere");
    QVERIFY(QDir(scratch.path()).mkdir("shared"));
    QVERIFY(QDir(scratch.path()).mkdir("elsewhere"));
    QCOMPARE(::chmod(native(shared).constData(), 01777), 0);
    QCOMPARE(::chown(native(elsewhere).constData(), nobody, nobody), 0);
    const QString victim = elsewhere + "/out.csv";
    QVERIFY(write_bytes(victim, earlier));
    QCOMPARE(::chown(native(victim).constData(), nobody, nobody), 0);
    QString writer;
    QString path;
    const QByteArray name = native(shared + "/link");
    if (link == "absolute") {
        QCOMPARE(::symlink(native(victim).constData(), name.constData()), 0);
        path = shared + "/link";
    } else {
        QCOMPARE(::symlink("../elsewhere", name.constData()), 0);
        path = shared + "/link/out.csv";
        if (link == "another's folder link") {
            QCOMPARE(::lchown(name.constData(), nobody, nobody), 0);
        } else if (link == "own folder link") {
            QCOMPARE(::lchown(name.constData(), nobody, nobody), 0);
            writer = "nobody";
        } else {
            QCOMPARE(::chown(native(shared).constData(), 1234, 1234), 0);
            QCOMPARE(::lchown(name.constData(), 1234, 1234), 0);
            writer = "nobody";
        }
    }
    const ProgramRun run = run_as(writer, scratch.path(), table + QStringList{"-o", path});
    if (followed) {
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(read_bytes(victim), table_output());
    } else {
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains("Ссылка в общем каталоге принадлежит другому пользователю, "
                                  "запись по ней запрещена: " +
                                  shared + "/link"),
                 qPrintable(run.err));
        QCOMPARE(read_bytes(victim), earlier);
    }
    QVERIFY(S_ISLNK(status_of(shared + "/link").st_mode));
    QCOMPARE(entries(elsewhere), QList<QByteArray>{"out.csv"});
    QCOMPARE(entries(shared), QList<QByteArray>{"link"});
}

void OutputEdgesTest::messages_name_the_cause_data() {
    QTest::addColumn<QString>("script"); // sh, the program as $0, its arguments as $@
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // %FOLDER%: the scratch folder
    const QString removed = R"(mkdir gone && cd gone && rmdir ../gone && "$0" "$@" -o out.txt)";
    QTest::newRow("a removed working folder")
        << removed << "ru" << 1 << "Рабочий каталог удалён: out.txt";
    QTest::newRow("a removed working folder, in English")
        << removed << "en" << 1 << "The working folder has been removed: out.txt";
    // 4 090 bytes in all, the file's own name short: the system takes
    // it, though the folder's path and a temporary name would not fit.
    QTest::newRow("a long path the system takes") << R"("$0" "$@" -o "%LONG%")"
                                                  << "ru" << 0 << "";
    QTest::newRow("a path too long for the system")
        << R"("$0" "$@" -o "%TOO_LONG%")"
        << "ru" << 1 << "Слишком длинное имя файла: %FOLDER%/nnn";
    QTest::newRow("a path too long for the system, in English")
        << R"("$0" "$@" -o "%TOO_LONG%")"
        << "en" << 1 << "File name too long: %FOLDER%/nnn";
}

// A failure names what is at fault: the working folder, the path the user
// gave; never the temporary names the writer uses.
void OutputEdgesTest::messages_name_the_cause() {
    QFETCH(QString, script);
    QFETCH(QString, language);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    message.replace("%FOLDER%", scratch.path());
    // Folders of 200-byte names, the last one as long as it takes for the
    // whole path to be 4 090 bytes.
    QString folder = scratch.path();
    while (4084 - folder.size() > 260)
        folder += "/" + QString(200, 'n');
    folder += "/" + QString(4084 - folder.size() - 1, 'm');
    QVERIFY(QDir().mkpath(folder));
    const QString long_path = folder + "/t.csv";
    QCOMPARE(long_path.size(), 4090);
    script.replace("%LONG%", long_path);
    script.replace("%TOO_LONG%",
                   scratch.path() + "/" + QString(200, 'n') + "/" + QString(4000, 'x'));
    const ProgramRun run = run_program(
        "/bin/sh", QStringList{"-c", script, program, "--lang", language} + table, scratch.path());
    QCOMPARE(run.exit_code, status);
    if (message.isEmpty())
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

// The window's save from a removed working folder, and through a link that
// leads into one of the program's streams.
void OutputEdgesTest::window_save_names_the_cause() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString previous = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    QVERIFY(QDir(scratch.path()).mkdir("gone"));
    QVERIFY(QDir::setCurrent(scratch.filePath("gone")));
    QVERIFY(QDir(scratch.path()).rmdir("gone"));
    QCOMPARE(save_bitmap(white_picture(), "Bomb_sight.bmp"),
             QString("Рабочий каталог удалён: Bomb_sight.bmp"));
    QDir::setCurrent(previous);

    int ends[2];
    QCOMPARE(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    const auto close_pipe = qScopeGuard([&] {
        ::close(ends[0]);
        ::close(ends[1]);
    });
    const QString link = scratch.filePath("Bomb_sight.bmp");
    QCOMPARE(
        ::symlink(qPrintable(QString("/proc/self/fd/%1").arg(ends[1])), native(link).constData()),
        0);
    QCOMPARE(save_bitmap(white_picture(), link),
             QString("Ссылка ведёт не в файл, а в /dev/fd/%1: %2").arg(ends[1]).arg(link));
    char byte = 0;
    QCOMPARE(::read(ends[0], &byte, 1), ssize_t{-1});
    QVERIFY(S_ISLNK(status_of(link).st_mode));
}

void OutputEdgesTest::refusals_leave_the_file_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("a disk that loses what it is given to sync") << "fsync"
                                                                << "Ошибка ввода-вывода";
    QTest::newRow("a read-only file in a writable folder") << "read-only"
                                                           << "Нет доступа";
}

// The writer says why and keeps the earlier file, with nothing beside it.
void OutputEdgesTest::refusals_leave_the_file() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    if (fault == "read-only" && !is_root())
        QSKIP("needs root to write as a user root's rights do not cover");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QCOMPARE(::chmod(native(scratch.path()).constData(), 0777), 0);
    const QString file = scratch.filePath("table.csv");
    QVERIFY(write_bytes(file, earlier));
    ProgramRun run;
    if (fault == "fsync") {
        run = run_as({}, scratch.path(), table + QStringList{"-o", file},
                     {"LD_PRELOAD=" STELOVIR_FAILING_FSYNC});
    } else {
        QCOMPARE(::chown(native(file).constData(), nobody, nobody), 0);
        QCOMPARE(::chmod(native(file).constData(), 0444), 0);
        run = run_as("nobody", scratch.path(), table + QStringList{"-o", file});
    }
    QCOMPARE(run.exit_code, 1);
    QVERIFY2(run.err.contains(message + ": " + file), qPrintable(run.err));
    QCOMPARE(read_bytes(file), earlier);
    QCOMPARE(entries(scratch.path()), QList<QByteArray>{"table.csv"});
}

QTEST_MAIN(OutputEdgesTest)
#include "test_output_edges.moc"
