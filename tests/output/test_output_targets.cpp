// Every way out against every kind of target. The commands run as the user
// runs them, the program itself as a child; the writer and the window's save
// are called directly. Each case asserts the exit status or result, the
// message, the bytes of the earlier file or node and that nothing is left
// behind. Everything happens inside scratch folders made here; cases that
// need root (mounts, device nodes, another user's files) say so when skipped.
#include "form/picture_file.h"
#include "output/output_stream.h"
#include "scratch_file_system.h"
#include "support/program_run.h"
#include "target_checks.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace stelovir;
using stelovir::testing::fill_leaving;
using stelovir::testing::ProgramRun;
using stelovir::testing::run_program;
using stelovir::testing::ScratchMount;
using namespace stelovir::testing;

namespace {

const QString program = QStringLiteral(STELOVIR_BINARY);

const QByteArray earlier = "the earlier file, which must survive\n";

// The size of a file this program holds open in folder that has no name
// there, -1 when there is none.
qint64 unnamed_file_size(const QString& folder) {
    const QString open_files = QStringLiteral("/proc/self/fd");
    for (const QString& fd : QDir(open_files).entryList(QDir::AllEntries | QDir::System)) {
        const QString path = open_files + "/" + fd;
        char target[4096];
        const ssize_t length = ::readlink(native(path).constData(), target, sizeof target);
        if (length <= 0)
            continue;
        const QByteArray name(target, length);
        struct stat status {};
        if (name.startsWith(native(folder) + "/") && name.endsWith(" (deleted)") &&
            ::stat(native(path).constData(), &status) == 0)
            return status.st_size;
    }
    return -1;
}

// The commands' outputs, the same on every run: solve, table, SVG, and
// the vector and raster pictures.
QStringList command_named(const QString& writer) {
    if (writer == "solve")
        return {"solve", "--format", "text"};
    if (writer.startsWith("table "))
        return {"table", "--format", writer.mid(6), "--height", "100:3000:10"};
    if (writer == "card")
        return {"card", "--height", "100:3000:10"};
    return {"render"};
}

QString extension_of(const QString& writer) {
    if (writer == "solve")
        return "txt";
    if (writer.startsWith("table "))
        return writer.mid(6);
    if (writer == "card")
        return "pdf";
    return writer.mid(7); // "render png"
}

// A PDF records when it was made; the rest is the same on every run.
bool same_output(const QString& writer, const QByteArray& got, const QByteArray& reference) {
    if (extension_of(writer) != "pdf")
        return got == reference;
    return got.startsWith("%PDF") && got.endsWith("%%EOF\n") &&
           qAbs(got.size() - reference.size()) < 64;
}

ProgramRun run_in(const QString& folder, const QStringList& arguments) {
    return run_program(program, arguments, folder);
}

// The bytes a command writes into a file in folder, the file removed again;
// the help and the version, which write no file, as they print them. A
// picture's format is named by the file's extension, not by --format.
QByteArray file_output(const QString& folder, const QStringList& command) {
    if (command.first().startsWith("--"))
        return run_in(folder, command).out;
    QStringList arguments = command;
    QString name = folder + (command.first() == "card" ? "/reference.pdf" : "/reference");
    if (const qsizetype at = arguments.indexOf("-o"); at >= 0)
        arguments.remove(at, 2);
    if (const qsizetype at = arguments.indexOf("--format");
        at >= 0 && command.first() == "render") {
        name += "." + arguments[at + 1].toLower();
        arguments.remove(at, 2);
    }
    const ProgramRun run = run_in(folder, arguments + QStringList{"-o", name});
    const QByteArray bytes = run.exit_code == 0 ? read_bytes(name) : QByteArray();
    QFile::remove(name);
    return bytes;
}

// A run whose standard output is a terminal: a pseudo-terminal opened
// here, set to pass bytes unchanged, read while the program runs.
struct TerminalRun {
    int exit_code = -1;
    QByteArray shown; // what reached the terminal
    QString err;
};

TerminalRun run_on_terminal(const QString& folder, const QStringList& arguments) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return {};
    const auto close_master = qScopeGuard([&] { ::close(master); });
    const int terminal = ::ioctl(master, TIOCGPTPEER, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return {};
    const auto close_terminal = qScopeGuard([&] { ::close(terminal); });
    termios mode{};
    ::tcgetattr(terminal, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(terminal, TCSANOW, &mode);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.remove("DISPLAY");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([terminal] { ::dup2(terminal, STDOUT_FILENO); });
    process.start(program, arguments);
    TerminalRun run;
    const auto drain = [&] {
        char chunk[65536];
        for (ssize_t got; (got = ::read(master, chunk, sizeof chunk)) > 0;)
            run.shown.append(chunk, got);
    };
    QDeadlineTimer deadline(60000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 20) > 0)
            drain();
        else
            process.waitForFinished(20);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    drain();
    run.err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
        run.exit_code = process.exitCode();
    return run;
}

// sh -c script, with the program as $0 and arguments as $1...
ProgramRun run_shell(const QString& folder, const QString& script,
                     const QStringList& arguments = {}) {
    return run_program(QStringLiteral("/bin/sh"), QStringList{"-c", script, program} + arguments,
                       folder);
}

// The same, in a mount namespace of its own whose /dev is a small scratch
// file system holding only stdout and stderr, links to the shell's streams
// as the system's are: a writer that replaced the link it was given would
// replace that one, never the machine's.
ProgramRun run_shell_with_private_dev(const QString& folder, const QString& script,
                                      const QStringList& arguments) {
    const QString private_dev =
        QStringLiteral("mount -t tmpfs -o size=64k,mode=755 stelovir-dev /dev && "
                       "ln -s /proc/self/fd/1 /dev/stdout && ln -s /proc/self/fd/2 /dev/stderr && "
                       "exec /bin/sh -c \"$0\" \"$@\"");
    QStringList unshare{"--mount", "--propagation", "private"};
    if (!is_root())
        unshare << "--map-root-user";
    return run_program(
        QStringLiteral("unshare"),
        unshare + QStringList{"/bin/sh", "-c", private_dev, script, program} + arguments, folder);
}

} // namespace

class OutputTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void command_line_targets_data();
    void command_line_targets();
    void standard_output_data();
    void standard_output();
    void binary_output_spares_a_terminal_data();
    void binary_output_spares_a_terminal();
    void in_place_rewrite_data();
    void in_place_rewrite();
    void stream_writes_as_it_goes();
    void killed_while_writing_leaves_the_earlier_file_data();
    void killed_while_writing_leaves_the_earlier_file();
    void window_save_takes_regular_files_only_data();
    void window_save_takes_regular_files_only();
};

void OutputTargetsTest::command_line_targets_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target");

    // A full disk refuses every command, the earlier file stays whole.
    for (const char* writer : {"solve", "table csv", "table json", "table md", "render png",
                               "render svg", "render pdf", "render bmp", "card"})
        QTest::addRow("%s, nothing free", writer) << writer << "full, nothing free";
    for (const char* writer : {"table csv", "render png", "render pdf", "card"})
        QTest::addRow("%s, a few KB free", writer) << writer << "full, a few KB free";
    for (const char* writer : {"table json", "render png", "render pdf", "card"})
        QTest::addRow("%s, most of it free", writer) << writer << "full, most of it free";

    for (const char* writer : {"solve", "table csv", "render svg"}) {
        QTest::addRow("%s, FIFO with a reader", writer) << writer << "FIFO with a reader";
        QTest::addRow("%s, FIFO without a reader", writer) << writer << "FIFO without a reader";
        QTest::addRow("%s, null device node", writer) << writer << "null device node";
        QTest::addRow("%s, full device node", writer) << writer << "full device node";
        QTest::addRow("%s, own link in a sticky folder", writer) << writer << "own link";
        QTest::addRow("%s, another user's link in a sticky folder", writer)
            << writer << "another user's link";
        QTest::addRow("%s, dangling link into a missing folder", writer)
            << writer << "dangling link";
        QTest::addRow("%s, a name that is not UTF-8", writer) << writer << "not UTF-8";
    }
    QTest::addRow("render png, a folder that makes no files") << "render png"
                                                              << "folder that makes no files";
    QTest::addRow("solve, a missing folder under a name that is not UTF-8")
        << "solve"
        << "not UTF-8, missing folder";
}

void OutputTargetsTest::command_line_targets() {
    QFETCH(QString, writer);
    QFETCH(QString, target);
    const QStringList command = command_named(writer);
    const QString extension = extension_of(writer);
    const bool needs_root = target.startsWith("full") || target.endsWith("device node") ||
                            target == "another user's link" ||
                            target == "folder that makes no files";
    if (needs_root && !is_root())
        QSKIP("needs root to mount, make device nodes or own files as another user");

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.path();
    const QString out = folder + "/out." + extension;
    const ProgramRun reference_run = run_in(folder, command + QStringList{"-o", "reference"
                                                                                "." +
                                                                                    extension});
    QCOMPARE(reference_run.exit_code, 0);
    const QByteArray reference = read_bytes(folder + "/reference." + extension);
    QVERIFY(QFile::remove(folder + "/reference." + extension));

    if (target.startsWith("full")) {
        QVERIFY(QDir(folder).mkdir("fs"));
        const ScratchMount fs(folder + "/fs", "tmpfs", "size=1m");
        if (!fs.mounted())
            QSKIP(qPrintable(QString("cannot mount a small file system: ") + fs.error()));
        const QString file = folder + "/fs/out." + extension;
        QVERIFY(write_bytes(file, earlier));
        const qint64 room = target.endsWith("nothing free") ? 0
                            : target.endsWith("a few KB free")
                                ? 4 * 1024
                                : (reference.size() * 3 / 4) / 4096 * 4096;
        QVERIFY2(room < reference.size(), "the output fits into the room left");
        QVERIFY(fill_leaving(folder + "/fs", room));
        const ProgramRun run = run_in(folder, command + QStringList{"-o", file});
        QVERIFY2(run.exit_code == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains("Диск заполнен: " + file), qPrintable(run.err));
        QCOMPARE(read_bytes(file), earlier);
        QCOMPARE(entries(folder + "/fs"),
                 (QList<QByteArray>{"filler", "out." + extension.toUtf8()}));
        return;
    }

    if (target.startsWith("FIFO")) {
        QCOMPARE(::mkfifo(native(out).constData(), 0644), 0);
        int reader = -1;
        if (target == "FIFO with a reader")
            QVERIFY((reader = ::open(native(out).constData(), O_RDONLY | O_NONBLOCK)) >= 0);
        const ProgramRun run = run_in(folder, command + QStringList{"-o", out});
        if (reader >= 0) {
            QCOMPARE(run.exit_code, 0);
            QByteArray got;
            char chunk[65536];
            for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;)
                got.append(chunk, n);
            ::close(reader);
            QVERIFY(same_output(writer, got, reference));
        } else {
            QCOMPARE(run.exit_code, 1);
            QVERIFY2(run.err.contains("Канал никто не читает: " + out), qPrintable(run.err));
        }
        QVERIFY(S_ISFIFO(status_of(out).st_mode));
        QCOMPARE(entries(folder), QList<QByteArray>{"out." + extension.toUtf8()});
        return;
    }

    if (target.endsWith("device node")) {
        const bool full = target == "full device node";
        const dev_t device = makedev(1, full ? 7 : 3);
        QCOMPARE(::mknod(native(out).constData(), S_IFCHR | 0666, device), 0);
        const ProgramRun run = run_in(folder, command + QStringList{"-o", out});
        QCOMPARE(run.exit_code, full ? 1 : 0);
        if (full)
            QVERIFY2(run.err.contains("Диск заполнен: " + out), qPrintable(run.err));
        else
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const struct stat node = status_of(out);
        QVERIFY(S_ISCHR(node.st_mode));
        QCOMPARE(node.st_rdev, device);
        QCOMPARE(entries(folder), QList<QByteArray>{"out." + extension.toUtf8()});
        return;
    }

    if (target.endsWith("link")) {
        // shared/ is like /tmp: sticky and writable by all; the link in it
        // leads to a file beside it.
        const QString victim = folder + "/victim." + extension;
        QVERIFY(write_bytes(victim, earlier));
        QVERIFY(QDir(folder).mkdir("shared"));
        QCOMPARE(::chmod(native(folder + "/shared").constData(), 01777), 0);
        const QString link = folder + "/shared/out." + extension;
        const QString leads_to =
            target == "dangling link" ? "../missing/x." + extension : "../victim." + extension;
        QCOMPARE(::symlink(native(leads_to).constData(), native(link).constData()), 0);
        if (target == "another user's link")
            QCOMPARE(::lchown(native(link).constData(), nobody, nobody), 0);
        const ProgramRun run = run_in(folder, command + QStringList{"-o", link});
        if (target == "own link") {
            QCOMPARE(run.exit_code, 0);
            QVERIFY(same_output(writer, read_bytes(victim), reference));
        } else {
            QCOMPARE(run.exit_code, 1);
            const QString reason = target == "dangling link"
                                       ? "Нет такого каталога: " + folder + "/missing"
                                       : "Ссылка в общем каталоге принадлежит другому "
                                         "пользователю, запись по ней запрещена: " +
                                             link;
            QVERIFY2(run.err.contains(reason), qPrintable(run.err));
            QCOMPARE(read_bytes(victim), earlier);
        }
        QVERIFY(S_ISLNK(status_of(link).st_mode));
        QCOMPARE(entries(folder + "/shared"), QList<QByteArray>{"out." + extension.toUtf8()});
        QCOMPARE(entries(folder), (QList<QByteArray>{"shared", "victim." + extension.toUtf8()}));
        return;
    }

    if (target.startsWith("not UTF-8")) {
        // Beside the name, the name its bytes would be taken for if they
        // were decoded with replacement characters.
        const QByteArray look_alike = "\xEF\xBF\xBD." + extension.toUtf8();
        QVERIFY(write_bytes(folder + "/" + QString::fromUtf8(look_alike), earlier));
        const bool missing_folder = target.endsWith("missing folder");
        // sh makes the name's bytes; the extension comes first, then the
        // command.
        const ProgramRun named = run_program(
            QStringLiteral("/bin/sh"),
            QStringList{"-c",
                        missing_folder ? R"(EXT=$1; shift; "$0" "$@" -o "$(printf '\376/x.')$EXT")"
                                       : R"(EXT=$1; shift; "$0" "$@" -o "$(printf '\376.')$EXT")",
                        program, extension} +
                command,
            folder);
        QCOMPARE(read_bytes(folder.toLocal8Bit() + "/" + look_alike), earlier);
        if (missing_folder) {
            QCOMPARE(named.exit_code, 1);
            QVERIFY2(named.err.contains("Нет такого каталога: " + folder + "/\\xFE"),
                     qPrintable(named.err));
            QCOMPARE(entries(folder), QList<QByteArray>{look_alike});
        } else {
            QCOMPARE(named.exit_code, 0);
            const QByteArray name = "\xFE." + extension.toUtf8();
            const QByteArray whole = folder.toLocal8Bit() + "/" + name;
            // The toolkit's clean-up cannot name it.
            const auto remove = qScopeGuard([&] { ::unlink(whole.constData()); });
            QVERIFY(same_output(writer, read_bytes(whole), reference));
            QCOMPARE(entries(folder), (QList<QByteArray>{look_alike, name}));
        }
        return;
    }

    if (target == "folder that makes no files") {
        // A proc file system makes no files however its folder is set.
        QVERIFY(QDir(folder).mkdir("proc"));
        const ScratchMount proc(folder + "/proc", "proc", {});
        if (!proc.mounted())
            QSKIP(qPrintable(QString("cannot mount a proc file system: ") + proc.error()));
        const ProgramRun run =
            run_in(folder, command + QStringList{"-o", folder + "/proc/out.png"});
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(
            run.err.contains("Каталог не позволяет создавать в нём файлы: " + folder + "/proc"),
            qPrintable(run.err));
        return;
    }
    QFAIL("no such target");
}

void OutputTargetsTest::standard_output_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("into");      // "pipe" or a file named out.txt, or a node
    QTest::addColumn<QByteArray>("before"); // out.txt's content before the run
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QStringList solve{"solve"};
    const QStringList table{"table", "--format", "json", "--height", "100:3000:100"};
    const QStringList card{"card", "--height", "100:3000:10"};
    // Every picture format into a pipe, and the bitmaps and the PDF after
    // earlier lines of the file standard output is.
    for (const char* format : {"bmp", "png", "svg", "pdf"}) {
        const QStringList render{"render", "--format", format, "--target", "tank"};
        QTest::addRow("render %s, -o - into a pipe", format)
            << R"("$0" "$@" -o -)"
            << "pipe" << QByteArray() << render << 0 << "";
        if (std::strcmp(format, "svg") != 0)
            QTest::addRow("render %s, /dev/stdout into a file after earlier lines", format)
                << R"(( echo A; "$0" "$@" -o /dev/stdout ) > out.txt)"
                << "file" << QByteArray() << render << 0 << "";
    }
    QTest::newRow("render without -o into a pipe")
        << R"("$0" "$@")"
        << "pipe" << QByteArray() << QStringList{"render", "--format", "PNG"} << 0 << "";
    QTest::newRow("card, -o - into a pipe") << R"("$0" "$@" -o -)"
                                            << "pipe" << QByteArray() << card << 0 << "";
    QTest::newRow("card, /dev/stdout appended to a file")
        << R"("$0" "$@" -o /dev/stdout >> out.txt)"
        << "file" << QByteArray("A\n") << card << 0 << "";
    QTest::newRow("render, standard output closed")
        << R"("$0" "$@" -o - >&-)"
        << "closed" << QByteArray() << QStringList{"render", "--format", "bmp"} << 1
        << "Поток вывода закрыт: стандартный вывод";
    QTest::newRow("/dev/stdout into a pipe") << R"("$0" "$@" -o /dev/stdout)"
                                             << "pipe" << QByteArray() << solve << 0 << "";
    QTest::newRow("-o - into a pipe") << R"("$0" "$@" -o -)"
                                      << "pipe" << QByteArray() << table << 0 << "";
    QTest::newRow("/dev/stdout into a file after earlier lines")
        << R"(( echo A; "$0" "$@" -o /dev/stdout ) > out.txt)"
        << "file" << QByteArray() << table << 0 << "";
    QTest::newRow("a link to /dev/stdout into a file after earlier lines")
        << R"(ln -s /dev/stdout link && ( echo A; "$0" "$@" -o link ) > out.txt; rm link)"
        << "file" << QByteArray() << solve << 0 << "";
    QTest::newRow("/dev/stderr into a file after earlier lines")
        << R"(( echo A >&2; "$0" "$@" -o /dev/stderr ) 2> out.txt)"
        << "file" << QByteArray() << table << 0 << "";
    QTest::newRow("/dev/stdout appended to a file")
        << R"("$0" "$@" -o /dev/stdout >> out.txt)"
        << "file" << QByteArray("A\n") << solve << 0 << "";
    QTest::newRow("-o - appended to a file") << R"("$0" "$@" -o - >> out.txt)"
                                             << "file" << QByteArray("A\n") << table << 0 << "";
    QTest::newRow("standard output closed")
        << R"("$0" "$@" >&-)"
        << "closed" << QByteArray() << solve << 1 << "Поток вывода закрыт: стандартный вывод";
    QTest::newRow("/dev/stdout closed")
        << R"("$0" "$@" -o /dev/stdout >&-)"
        << "closed" << QByteArray() << table << 1 << "Поток вывода закрыт: стандартный вывод";
    for (const auto& [name, command] :
         {std::pair{"solve", solve}, std::pair{"table", table},
          std::pair{"render", QStringList{"render", "--format", "pdf"}},
          std::pair{"card", card + QStringList{"-o", "-"}},
          std::pair{"--help", QStringList{"--help"}},
          std::pair{"--version", QStringList{"--version"}}})
        QTest::addRow("%s into a full device", name)
            << R"("$0" "$@" > full)"
            << "full" << QByteArray() << command << 1 << "Диск заполнен: стандартный вывод";
}

void OutputTargetsTest::standard_output() {
    QFETCH(QString, script);
    QFETCH(QString, into);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, command);
    QFETCH(int, status);
    QFETCH(QString, message);
    if (into == "full" && !is_root())
        QSKIP("needs root to make a device node");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.path();
    // What the same command writes into a file.
    const QByteArray reference = file_output(folder, command);
    QVERIFY(!reference.isEmpty());
    if (into == "full")
        QCOMPARE(::mknod(native(folder + "/full").constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    if (!before.isEmpty())
        QVERIFY(write_bytes(folder + "/out.txt", before));

    const bool names_dev = script.contains("/dev/");
    if (names_dev) {
        const ProgramRun probe = run_shell_with_private_dev(folder, "test -L /dev/stdout", {});
        if (probe.exit_code != 0)
            QSKIP(qPrintable("no mount namespace of its own for a private /dev: " + probe.err));
    }
    const ProgramRun run = names_dev ? run_shell_with_private_dev(folder, script, command)
                                     : run_shell(folder, script, command);
    QCOMPARE(run.exit_code, status);
    if (message.isEmpty())
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (into == "pipe") {
        QCOMPARE(run.out, reference);
        QCOMPARE(entries(folder), QList<QByteArray>{});
    } else if (into == "file") {
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(read_bytes(folder + "/out.txt"),
                 (before.isEmpty() ? QByteArray("A\n") : before) + reference);
        QCOMPARE(entries(folder), QList<QByteArray>{"out.txt"});
    } else if (into == "full") {
        QVERIFY(S_ISCHR(status_of(folder + "/full").st_mode));
        QCOMPARE(entries(folder), QList<QByteArray>{"full"});
    }
}

void OutputTargetsTest::binary_output_spares_a_terminal_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("message"); // empty: written to the terminal
    const auto refused = [](const char* format, const char* example) {
        return QString("%1 — двоичный формат, в терминал он не выводится: перенаправьте вывод, "
                       "например «> %2», или укажите файл: -o %2")
            .arg(format, example);
    };
    QTest::newRow("render png without -o")
        << QStringList{"render", "--format", "png"} << refused("PNG", "sight.png");
    QTest::newRow("render bmp, -o -")
        << QStringList{"render", "--format", "bmp", "-o", "-"} << refused("BMP", "sight.bmp");
    QTest::newRow("render pdf, /dev/stdout")
        << QStringList{"render", "-o", "/dev/stdout", "--format", "pdf"}
        << refused("PDF", "sight.pdf");
    QTest::newRow("card, -o -") << QStringList{"card", "-o", "-"} << refused("PDF", "card.pdf");
    QTest::newRow("render svg is text") << QStringList{"render", "--format", "svg"} << "";
    QTest::newRow("solve is text") << QStringList{"solve", "--format", "json"} << "";
}

// Binary output meant for standard output is refused when that is a
// terminal, which would show it as garbage; text goes there as to a file.
void OutputTargetsTest::binary_output_spares_a_terminal() {
    QFETCH(QStringList, command);
    QFETCH(QString, message);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const TerminalRun run = run_on_terminal(scratch.path(), command);
    if (message.isEmpty()) {
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.shown, file_output(scratch.path(), command));
    } else {
        QCOMPARE(run.exit_code, 2);
        QCOMPARE(run.err, "stelovir: " + message + "\n");
        QCOMPARE(run.shown, QByteArray());
    }
    QCOMPARE(entries(scratch.path()), QList<QByteArray>{});
}

void OutputTargetsTest::in_place_rewrite_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("room enough") << false;
    QTest::newRow("a disk too full for the new content") << true;
}

// A folder that refuses new files holding an earlier file that may be
// written: the file is rewritten in place, or left as it was when the disk
// cannot hold the new content. Root passes every permission, so as root the
// program runs as another user.
void OutputTargetsTest::in_place_rewrite() {
    QFETCH(bool, full);
    if (full && !is_root())
        QSKIP("needs root to mount a small file system");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.path();
    QCOMPARE(::chmod(native(folder).constData(), 0755), 0);
    const QStringList command{"table", "--height", "100:3000:10"};
    const ProgramRun reference = run_in(folder, command);
    QCOMPARE(reference.exit_code, 0);

    const QString locked = folder + "/locked";
    QVERIFY(QDir(folder).mkdir("locked"));
    std::optional<ScratchMount> fs;
    if (full) {
        fs.emplace(locked, "tmpfs", "size=256k");
        if (!fs->mounted())
            QSKIP(qPrintable(QString("cannot mount a small file system: ") + fs->error()));
    }
    const QString file = locked + "/table.csv";
    QVERIFY(write_bytes(file, earlier));
    if (full)
        QVERIFY(fill_leaving(locked, 0));
    if (is_root()) {
        QCOMPARE(::chown(native(file).constData(), nobody, nobody), 0);
        QCOMPARE(::chown(native(locked).constData(), nobody, nobody), 0);
    }
    QCOMPARE(::chmod(native(locked).constData(), 0555), 0);
    const ino_t inode = status_of(file).st_ino;

    const QStringList as_nobody{"--reuid=65534", "--regid=65534", "--clear-groups", program};
    const ProgramRun run =
        is_root() ? run_program("setpriv", as_nobody + command + QStringList{"-o", file}, folder)
                  : run_in(folder, command + QStringList{"-o", file});
    ::chmod(native(locked).constData(), 0755);
    QCOMPARE(status_of(file).st_ino, inode);
    if (full) {
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains("Диск заполнен: " + file), qPrintable(run.err));
        QCOMPARE(read_bytes(file), earlier);
        QCOMPARE(entries(locked), (QList<QByteArray>{"filler", "table.csv"}));
    } else {
        QCOMPARE(run.exit_code, 0);
        QCOMPARE(read_bytes(file), reference.out);
        QCOMPARE(entries(locked), QList<QByteArray>{"table.csv"});
    }
}

// The bytes reach the file beside the target as they are written, not at
// the end; an output given up leaves the earlier file and nothing else.
void OutputTargetsTest::stream_writes_as_it_goes() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString file = scratch.filePath("out.bin");
    QVERIFY(write_bytes(file, earlier));
    const QByteArray chunk(4096, 'x');
    constexpr int chunks = 256;
    {
        OutputStream given_up = OutputStream::to_path(native(file).toStdString());
        for (int i = 0; i < chunks; ++i)
            given_up.write(chunk);
        QVERIFY(!given_up.failed());
    }
    QCOMPARE(read_bytes(file), earlier);
    QCOMPARE(entries(scratch.path()), QList<QByteArray>{"out.bin"});

    OutputStream stream = OutputStream::to_path(native(file).toStdString());
    for (int i = 0; i < chunks; ++i)
        stream.write(chunk);
    // The new file has no name yet; at most a small buffer is held back.
    QCOMPARE(entries(scratch.path()), QList<QByteArray>{"out.bin"});
    QVERIFY(unnamed_file_size(scratch.path()) >= qint64{chunks - 16} * chunk.size());
    QCOMPARE(read_bytes(file), earlier);
    QCOMPARE(stream.commit(), QString());
    QCOMPARE(read_bytes(file), chunk.repeated(chunks));
    QCOMPARE(entries(scratch.path()), QList<QByteArray>{"out.bin"});

    OutputStream nowhere = OutputStream::to_path(native(scratch.filePath("gone/x")).toStdString());
    QVERIFY(nowhere.failed());
    QCOMPARE(nowhere.commit(), "Нет такого каталога: " + scratch.filePath("gone"));
    OutputStream unnamed = OutputStream::to_path({});
    QVERIFY(unnamed.failed());
    QCOMPARE(unnamed.commit(), QString("Имя файла пусто: «»"));
    QCOMPARE(entries(scratch.path()), QList<QByteArray>{"out.bin"});
}

void OutputTargetsTest::killed_while_writing_leaves_the_earlier_file_data() {
    QTest::addColumn<bool>("in_place");
    QTest::newRow("replacing the file") << false;
    QTest::newRow("rewriting it in place") << true;
}

// A writer killed halfway, in a child forked for it: as a kill leaves it,
// with no clean-up run. For the in-place rewrite the folder refuses new
// files; as root the child gives up its rights first, which root ignores.
void OutputTargetsTest::killed_while_writing_leaves_the_earlier_file() {
    QFETCH(bool, in_place);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QCOMPARE(::chmod(native(scratch.path()).constData(), 0755), 0);
    const QString folder = scratch.filePath("out");
    QVERIFY(QDir(scratch.path()).mkdir("out"));
    const QString file = folder + "/out.csv";
    QVERIFY(write_bytes(file, earlier));
    if (in_place) {
        if (is_root()) {
            QCOMPARE(::chown(native(file).constData(), nobody, nobody), 0);
            QCOMPARE(::chown(native(folder).constData(), nobody, nobody), 0);
        }
        QCOMPARE(::chmod(native(folder).constData(), 0555), 0);
    }
    const std::string path = native(file).toStdString();
    const QByteArray chunk(4096, 'x');
    const pid_t child = ::fork();
    if (child == 0) {
        if (in_place && is_root() &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
             ::setresuid(nobody, nobody, nobody) != 0))
            ::_exit(2);
        OutputStream stream = OutputStream::to_path(path);
        for (int i = 0; i < 1024; ++i)
            stream.write(chunk);
        if (stream.failed())
            ::_exit(3);
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    ::chmod(native(folder).constData(), 0755);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
             qPrintable(QString("the writer ended with %1").arg(status)));
    QCOMPARE(read_bytes(file), earlier);
    QCOMPARE(entries(folder), QList<QByteArray>{"out.csv"});
}

void OutputTargetsTest::window_save_takes_regular_files_only_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO nobody reads") << "FIFO"
                                         << "На месте файла находится канал (FIFO)";
    QTest::newRow("a socket") << "socket"
                              << "На месте файла находится сокет";
    QTest::newRow("a device node") << "device"
                                   << "На месте файла находится устройство";
    QTest::newRow("another user's link in a sticky folder")
        << "link"
        << "Ссылка в общем каталоге принадлежит другому пользователю, запись по ней "
           "запрещена";
}

void OutputTargetsTest::window_save_takes_regular_files_only() {
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    if ((obstacle == "device" || obstacle == "link") && !is_root())
        QSKIP("needs root to make a device node or own a file as another user");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString path = scratch.filePath("Bomb_sight.bmp");
    const QByteArray name = native(path);
    int socket_fd = -1;
    if (obstacle == "FIFO") {
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (obstacle == "socket") {
        socket_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        QCOMPARE(::bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    } else if (obstacle == "device") {
        QCOMPARE(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else {
        QVERIFY(write_bytes(scratch.filePath("victim"), earlier));
        QVERIFY(QDir(scratch.path()).mkdir("shared"));
        QCOMPARE(::chmod(native(scratch.filePath("shared")).constData(), 01777), 0);
        path = scratch.filePath("shared/Bomb_sight.bmp");
        QCOMPARE(::symlink("../victim", native(path).constData()), 0);
        QCOMPARE(::lchown(native(path).constData(), nobody, nobody), 0);
    }
    const mode_t kind = status_of(path).st_mode & S_IFMT;
    QImage picture(333, 324, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QCOMPARE(save_bitmap(picture, path), reason + ": " + path);
    QCOMPARE(status_of(path).st_mode & S_IFMT, kind);
    if (obstacle == "link")
        QCOMPARE(read_bytes(scratch.filePath("victim")), earlier);
    if (socket_fd >= 0)
        ::close(socket_fd);
}

QTEST_MAIN(OutputTargetsTest)
#include "test_output_targets.moc"
