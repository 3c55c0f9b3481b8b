// The window with no display to open on: a message in the user's language
// that says what was found and how to go on, exit status 3, never the
// toolkit's abort; and a platform list whose first entry is not installed
// starts on the next.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class DisplayCheckTest : public QObject {
    Q_OBJECT
private slots:
    void no_display_data();
    void no_display();
    void platform_list_data();
    void platform_list();
};

namespace {

// The environment of a run with no display at all, runtime its runtime
// folder (an empty one: no Wayland compositor in it), settings NAME=VALUE
// added.
QProcessEnvironment environment_without_display(const QString& runtime,
                                                const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/no-bus");
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}

const QString how_to_go_on = "Запустите окно на виртуальном экране: xvfb-run -a stelovir\n"
                             "или работайте из командной строки: stelovir --help";

} // namespace

void DisplayCheckTest::no_display_data() {
    QTest::addColumn<QStringList>("settings"); // NAME=VALUE; NAME= removes
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString none = "Не найден графический дисплей: окну негде открыться.\n" + how_to_go_on;
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << none;
    QTest::newRow("a display nobody answers")
        << QStringList{"DISPLAY=:9876"} << QStringList{}
        << "Дисплей X11 «:9876» недоступен: нет сокета /tmp/.X11-unix/X9876 (сервер не "
           "запущен).\n" +
               how_to_go_on;
    QTest::newRow("a display nobody answers, in English")
        << QStringList{"DISPLAY=:9876"} << QStringList{"--lang", "en"}
        << "The X11 display “:9876” cannot be reached: no socket /tmp/.X11-unix/X9876 (no server "
           "runs there).\n"
           "Run the window on a virtual screen: xvfb-run -a stelovir\n"
           "or work from the command line: stelovir --help";
    QTest::newRow("a host that does not exist")
        << QStringList{"DISPLAY=no-such-host.invalid:0"} << QStringList{}
        << "Дисплей X11 «no-such-host.invalid:0» недоступен: узел «no-such-host.invalid» не "
           "найден.";
    QTest::newRow("a Wayland session that is gone")
        << QStringList{"WAYLAND_DISPLAY=wayland-7"} << QStringList{}
        << "Дисплей Wayland «wayland-7» недоступен: нет сокета %RUNTIME%/wayland-7 (сервер не "
           "запущен).\n" +
               how_to_go_on;
    QTest::newRow("in English") << QStringList{} << QStringList{"--lang", "en"}
                                << "No graphical display found: the window has nowhere to open.\n"
                                   "Run the window on a virtual screen: xvfb-run -a stelovir\n"
                                   "or work from the command line: stelovir --help";
    QTest::newRow("X11 chosen, no display")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{}
        << "Экран «xcb», выбранный в QT_QPA_PLATFORM, недоступен:\n"
           "Дисплей X11 не назван: переменная DISPLAY пуста.\n" +
               how_to_go_on;
    QTest::newRow("Wayland chosen, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{}
        << "Экран «wayland», выбранный в QT_QPA_PLATFORM, недоступен:\n"
           "Дисплей Wayland «wayland-0» недоступен: нет сокета %RUNTIME%/wayland-0 (сервер не "
           "запущен).\n" +
               how_to_go_on;
    QTest::newRow("a list of platforms none of which has its server")
        << QStringList{"QT_QPA_PLATFORM=no-such;wayland;xcb", "DISPLAY=:9876"} << QStringList{}
        << "Экран «no-such;wayland;xcb», выбранный в QT_QPA_PLATFORM, недоступен:\n"
           "Дисплей Wayland «wayland-0» недоступен: нет сокета %RUNTIME%/wayland-0 (сервер не "
           "запущен).\n"
           "Дисплей X11 «:9876» недоступен: нет сокета /tmp/.X11-unix/X9876 (сервер не "
           "запущен).\n" +
               how_to_go_on;
    QTest::newRow("a platform that is not installed")
        << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << QStringList{}
        << "Модуль Qt для экрана «no-such-platform» не установлен.\n"
           "Выберите другой (QT_QPA_PLATFORM=xcb или wayland) или установите его;\n"
           "без экрана работает командная строка: stelovir --help";
    QTest::newRow("chosen on the command line")
        << QStringList{} << QStringList{"-platform", "no-such-platform"}
        << "Модуль Qt для экрана «no-such-platform» не установлен.";
}

void DisplayCheckTest::no_display() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    message.replace("%RUNTIME%", runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment_without_display(runtime.path(), settings));
    process.setWorkingDirectory(runtime.path());
    process.start(QStringLiteral(STELOVIR_BINARY), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 3);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith("stelovir: " + message), qPrintable(err));
    QVERIFY2(!err.contains("Reinstalling"), qPrintable(err));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void DisplayCheckTest::platform_list_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
    QTest::newRow("a plugin that is not installed, then offscreen")
        << QStringList{"QT_QPA_PLATFORM=no-such;offscreen"} << QStringList{};
    QTest::newRow("the same on the command line")
        << QStringList{} << QStringList{"-platform", "no-such;offscreen"};
}

// The toolkit passes over a plugin it cannot load; so does the check.
void DisplayCheckTest::platform_list() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = environment_without_display(runtime.path(), settings);
    environment.insert("LD_PRELOAD", STELOVIR_STARTED_PROBE);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(runtime.path());
    process.start(QStringLiteral(STELOVIR_BINARY), arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(err));
    QCOMPARE(process.readAllStandardOutput(), QByteArray("started on offscreen\n"));
}

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "test_display_check.moc"
