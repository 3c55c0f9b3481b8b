// The window's saved picture is the same file on every screen: saved where
// the toolkit scales by 1, 1.5 and 2, it has the bytes `render -o` writes.
#include "form/form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace stelovir;

namespace {

// Compares, byte for byte, the picture saved by the window's button with the one the command line
// renders, at three scale factors. The same executable plays both parts: as the test it renders a
// file, then starts itself with an environment variable set, and that child shows the window and
// saves into the shared temporary directory.
QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// In the child: the window shown on the scaled screen, its save button
// pressed in the current folder.
int save_from_the_window(int argc, char** argv) {
    QApplication app(argc, argv);
    // A message would mean that the save went wrong. Aborting ends the child abnormally and leaves
    // the text on standard error for the parent to report.
    Form1 form([](const QString& text, const QString&, MessageIcon) {
        qFatal("message: %s", qPrintable(text));
    });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    form.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    return 0;
}

} // namespace

class SavedPictureOnScreensTest : public QObject {
    Q_OBJECT
private slots:
    void saved_as_rendered_data();
    void saved_as_rendered();
};

void SavedPictureOnScreensTest::saved_as_rendered_data() {
    QTest::addColumn<QString>("factor");
    QTest::newRow("1") << "1";
    QTest::newRow("1.5") << "1.5";
    QTest::newRow("2") << "2";
}

void SavedPictureOnScreensTest::saved_as_rendered() {
    QFETCH(QString, factor);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcess render;
    // The rendering runs without the scale factor, so it is the same reference for every row.
    render.start(QStringLiteral(STELOVIR_BINARY), {"render", "-o", dir.filePath("rendered.bmp")});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);

    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the factor when the application object is built, so each one needs a process of its
    // own.
    environment.insert("QT_SCALE_FACTOR", factor);
    // Without this variable the child would run the tests itself and start further children.
    environment.insert("STELOVIR_TEST_SAVE", "1");
    window.setProcessEnvironment(environment);
    // The button saves into the current folder, which puts its file beside the rendered one.
    window.setWorkingDirectory(dir.path());
    window.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(window.waitForFinished(60000));
    QVERIFY2(window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0,
             window.readAllStandardError().constData());

    const QByteArray saved = read_file(dir.filePath("Bomb_sight.bmp"));
    // read_file gives an empty array on failure, so two unreadable files would otherwise compare
    // equal.
    QVERIFY(!saved.isEmpty());
    QVERIFY(saved == read_file(dir.filePath("rendered.bmp")));
}

int main(int argc, char** argv) {
    // Decided before any application object exists, since a process may hold only one and the
    // child needs a QApplication for its window.
    if (qEnvironmentVariableIsSet("STELOVIR_TEST_SAVE"))
        return save_from_the_window(argc, argv);
    QCoreApplication app(argc, argv);
    SavedPictureOnScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_saved_picture_on_screens.moc"
