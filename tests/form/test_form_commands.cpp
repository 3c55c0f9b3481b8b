// The command buttons: pan, re-centre, save, About box and exit.
#include "form/picture_file.h"
#include "form_fixture.h"
#include "support/in_temporary_directory.h"
#include "unprivileged_rerun.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace stelovir;
using stelovir::testing::FormFixture;
using stelovir::testing::InTemporaryDirectory;

namespace {

QImage as_rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FormCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void pan_data();
    void pan();
    void up_then_down_returns_the_same_picture();
    void re_centre_after_startup_moves_the_picture_up();
    void save_writes_the_kept_picture();
    void saved_bitmap_records_96_dpi_whatever_the_image_says();
    void save_replaces_an_earlier_file();
    void failed_save_is_reported_and_keeps_the_earlier_file_data();
    void failed_save_is_reported_and_keeps_the_earlier_file();
    void about_box();
    void exit_closes_the_window();
};

void FormCommandsTest::pan_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("center_x");
    QTest::addColumn<int>("center_y");
    QTest::newRow("Вверх") << "Command5" << 44 << 53;
    QTest::newRow("Вниз") << "Command8" << 44 << 33;
    QTest::newRow("Влево") << "Command7" << 54 << 43;
    QTest::newRow("Вправо") << "Command6" << 34 << 43;
    QTest::newRow("По центру") << "Command9" << 44 << 40;
}

void FormCommandsTest::pan() {
    QFETCH(QString, button);
    FormFixture f;
    const int before = f.form->redraw_count();
    f.click(qPrintable(button));
    QTEST(f.state().center_x, "center_x");
    QTEST(f.state().center_y, "center_y");
    QCOMPARE(f.form->redraw_count(), before + 1);
}

void FormCommandsTest::up_then_down_returns_the_same_picture() {
    FormFixture f;
    const QImage before = f.form->picture().copy();
    f.click("Command5");
    QVERIFY(f.form->picture() != before);
    f.click("Command8");
    QCOMPARE(f.form->picture(), before);
}

void FormCommandsTest::re_centre_after_startup_moves_the_picture_up() {
    FormFixture f;
    f.click("Check2"); // the circle target too, so more than the reticle moves
    const QImage before = f.form->picture().copy();
    f.click("Command9");
    const QImage after = f.form->picture();
    // 3 mm is 11.3 pixels: compare the part below the caption, shifted.
    const int shift = 11;
    int differing = 0;
    int compared = 0;
    for (int y = 80; y < before.height() - 20; ++y)
        for (int x = 60; x < before.width(); ++x) {
            ++compared;
            const bool near = before.pixel(x, y) == after.pixel(x, y - shift) ||
                              before.pixel(x, y) == after.pixel(x, y - shift - 1);
            differing += near ? 0 : 1;
        }
    QVERIFY2(differing < compared / 200, qPrintable(QString::number(differing)));
    QVERIFY(before != after);
}

void FormCommandsTest::save_writes_the_kept_picture() {
    InTemporaryDirectory dir;
    FormFixture f;
    f.click("Check1");
    f.click("Check2");
    f.click("Command4");
    QVERIFY(f.messages.empty());
    QImageReader reader(dir.path("Bomb_sight.bmp"));
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(333, 324));
    QCOMPARE(as_rgb32(saved), f.form->picture());
    QCOMPARE(saved.dotsPerMeterX(), 3780);
    QCOMPARE(saved.dotsPerMeterY(), 3780);
}

void FormCommandsTest::saved_bitmap_records_96_dpi_whatever_the_image_says() {
    InTemporaryDirectory dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(2000);
    QCOMPARE(save_bitmap(picture, dir.path("dense.bmp")), QString());
    const QImage saved(dir.path("dense.bmp"));
    QCOMPARE(saved.dotsPerMeterX(), 3780);
    QCOMPARE(saved.dotsPerMeterY(), 3780);
    QCOMPARE(picture.dotsPerMeterX(), 1000); // the picture itself is left alone
}

void FormCommandsTest::save_replaces_an_earlier_file() {
    InTemporaryDirectory dir;
    FormFixture f;
    f.click("Command4");
    const QImage first = QImage(dir.path("Bomb_sight.bmp"));
    f.click("Command5");
    f.click("Command4");
    const QImage second = QImage(dir.path("Bomb_sight.bmp"));
    QVERIFY(as_rgb32(first) != as_rgb32(second));
    QCOMPARE(as_rgb32(second), f.form->picture());
    QCOMPARE(QDir(dir.path(".")).entryList(QDir::Files), QStringList{"Bomb_sight.bmp"});
}

void FormCommandsTest::failed_save_is_reported_and_keeps_the_earlier_file_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a directory of that name") << "directory";
    QTest::newRow("a file and directory that cannot be written") << "read-only";
    // Refused without being opened: the window never waits for a reader.
    QTest::newRow("a FIFO of that name") << "FIFO";
}

void FormCommandsTest::failed_save_is_reported_and_keeps_the_earlier_file() {
    QFETCH(QString, obstacle);
    if (obstacle == "read-only")
        STELOVIR_RUN_UNPRIVILEGED();
    InTemporaryDirectory dir;
    FormFixture f;
    if (obstacle == "directory") {
        QVERIFY(QDir(dir.path(".")).mkdir("Bomb_sight.bmp"));
    } else if (obstacle == "FIFO") {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.path("Bomb_sight.bmp")).constData(), 0644), 0);
    } else {
        // An earlier picture that must survive: neither it nor its
        // directory may be written.
        f.click("Command4");
        QVERIFY(QFile::setPermissions(dir.path("Bomb_sight.bmp"), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(dir.path("."), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir.path("probe"));
        QVERIFY2(!probe.open(QIODevice::WriteOnly), "the folder's permissions are ignored");
    }
    const QByteArray earlier = [&] {
        if (obstacle == "FIFO")
            return QByteArray();
        QFile file(dir.path("Bomb_sight.bmp"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    f.click("Command5");
    f.click("Command4");
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QVERIFY(f.messages[0].text.contains("Bomb_sight.bmp"));
    const QString reason = obstacle == "directory" ? "На месте файла находится каталог: "
                           : obstacle == "FIFO" ? "На месте файла находится канал (FIFO): "
                                                : "Нет доступа: ";
    QVERIFY2(f.messages[0].text.endsWith(reason + dir.path("Bomb_sight.bmp")),
             qPrintable(f.messages[0].text));
    QCOMPARE(f.messages[0].title, QString("Ошибка сохранения"));
    QFile::setPermissions(dir.path("."), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (obstacle == "directory") {
        QVERIFY(QFileInfo(dir.path("Bomb_sight.bmp")).isDir());
    } else if (obstacle == "FIFO") {
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(dir.path("Bomb_sight.bmp")).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    } else {
        QFile file(dir.path("Bomb_sight.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
    // Nothing half-written is left beside it, and the window goes on.
    QCOMPARE(QDir(dir.path(".")).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
             obstacle == "directory" ? 0 : 1);
    f.click("Command8");
    QCOMPARE(f.state().center_y, 43);
}

void FormCommandsTest::about_box() {
    FormFixture f;
    f.click("Command3");
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].title, QString("О программе"));
    QCOMPARE(f.messages[0].icon, MessageIcon::Information);
    QVERIFY(f.messages[0].text.contains("Стеловир"));
}

void FormCommandsTest::exit_closes_the_window() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.click("Command2");
    QVERIFY(!f.form->isVisible());
}

QTEST_MAIN(FormCommandsTest)
#include "test_form_commands.moc"
