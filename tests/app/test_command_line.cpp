// Runs the program itself with a command line and checks what it prints and
// how it ends. A platform that does not exist is forced on it, so any attempt
// to start the window aborts the run instead of passing unnoticed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

namespace {

struct Run {
    int exit_code = -1;
    QString out;
    QString err;
};

Run run_program(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STELOVIR_BINARY), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The usage line names the program as it was started.
const QString usage = QStringLiteral("Usage: " STELOVIR_BINARY " [options]");

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void help_data();
    void help();
    void version_data();
    void version();
    void unknown_option_data();
    void unknown_option();
};

void CommandLineTest::help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("after a toolkit option") << QStringList{"-style", "fusion", "--help"};
}

void CommandLineTest::help() {
    QFETCH(QStringList, arguments);
    const Run run = run_program(arguments);
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.out.contains(usage), qPrintable(run.out));
    QVERIFY(run.out.contains("--help"));
    QVERIFY(run.out.contains("--version"));
    // The toolkit's options are accepted but not offered.
    QVERIFY(!run.out.contains("platform"));
    QCOMPARE(run.err, QString());
}

void CommandLineTest::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    // The value of -platform must not be read as a further option.
    QTest::newRow("after -platform") << QStringList{"-platform", "xcb", "--version"};
    QTest::newRow("with a double-dash toolkit option") << QStringList{"--reverse", "-v"};
}

void CommandLineTest::version() {
    QFETCH(QStringList, arguments);
    const Run run = run_program(arguments);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("stelovir " STELOVIR_VERSION "\n"));
    QCOMPARE(run.err, QString());
}

void CommandLineTest::unknown_option_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << QStringList{"--frobnicate"} << "frobnicate";
    QTest::newRow("short") << QStringList{"-x"} << "x";
    // An error wins over a request for help, as it does in Qt's own parser.
    QTest::newRow("beside --help") << QStringList{"--help", "--frobnicate"} << "frobnicate";
    QTest::newRow("value-less --version") << QStringList{"--version=2"} << "version";
}

void CommandLineTest::unknown_option() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);
    const Run run = run_program(arguments);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(option), qPrintable(run.err));
    QVERIFY2(run.err.contains(usage), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
