// Saving the picture file: the atomic replacement, the in-place rewrite where
// only the file itself may be written, and the reasons a failure gives.
#include "form/picture_file.h"
#include "unprivileged_rerun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace stelovir;

namespace {

// Saves solid-colour pictures with save_bitmap into a temporary directory and judges each save by
// the text it returns, which is empty on success and a reason on refusal. The pixels read back
// show what was written, and the inode tells a replaced file from a rewritten one. Where a
// directory must refuse new files, its write permission is taken away just before the save and
// given back before the result is checked.
QImage picture(QRgb colour) {
    QImage image(333, 324, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// QImage equality also compares the pixel format, so the loaded file is brought to the format
// picture() uses. A file that cannot be read gives a null image, which equals no picture.
QImage saved(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Gives 0 when the path cannot be examined. Two equal numbers mean the same file on disk, whatever
// its contents.
ino_t inode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Without the write bit no entry can be created, renamed or removed in the directory, while the
// execute bit still lets files already there be opened, even for writing.
constexpr QFile::Permissions read_only_dir = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions writable_dir = read_only_dir | QFile::WriteOwner;

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void replaces_an_earlier_file_by_renaming();
    void rewrites_in_place_where_the_directory_refuses_new_files();
    void refusals_name_their_reason_data();
    void refusals_name_their_reason();
};

void PictureFileTest::replaces_an_earlier_file_by_renaming() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Bomb_sight.bmp");
    QCOMPARE(save_bitmap(picture(qRgb(255, 0, 0)), path), QString());
    const ino_t first = inode(path);
    QCOMPARE(save_bitmap(picture(qRgb(0, 0, 255)), path), QString());
    QCOMPARE(saved(path), picture(qRgb(0, 0, 255)));
    // A new file took the old one's name: a reader never sees half a picture.
    QVERIFY(inode(path) != first);
    // Hidden files are listed too, so a temporary file left under a dotted name would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Bomb_sight.bmp"});
}

void PictureFileTest::rewrites_in_place_where_the_directory_refuses_new_files() {
    // Permission bits do not hold back a privileged user, so the directory would refuse nothing in
    // such a run.
    STELOVIR_RUN_UNPRIVILEGED();
    QTemporaryDir dir;
    const QString path = dir.filePath("Bomb_sight.bmp");
    QCOMPARE(save_bitmap(picture(qRgb(255, 0, 0)), path), QString());
    const ino_t first = inode(path);
    QVERIFY(QFile::setPermissions(dir.path(), read_only_dir));
    // The result is kept, not compared at once: a failed QCOMPARE leaves the function, and the
    // directory would stay read-only when QTemporaryDir comes to delete its contents.
    const QString result = save_bitmap(picture(qRgb(0, 0, 255)), path);
    QFile::setPermissions(dir.path(), writable_dir);
    QCOMPARE(result, QString());
    QCOMPARE(saved(path), picture(qRgb(0, 0, 255)));
    // The same inode with the new colour shows that the existing file itself was rewritten.
    QCOMPARE(inode(path), first);
}

void PictureFileTest::refusals_name_their_reason_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("needs_permissions");
    // %1 stands for the temporary directory, known only when the row runs. This reason names the
    // absent directory, while the other rows name the picture's own path.
    QTest::newRow("a missing directory") << "missing"
                                         << "Нет такого каталога: %1/gone" << false;
    QTest::newRow("a directory of that name") << "directory"
                                              << "На месте файла находится каталог: %1/"
                                                 "Bomb_sight.bmp"
                                              << false;
    // No earlier file exists here, so there is nothing to rewrite in place and the save has to
    // fail.
    QTest::newRow("a read-only directory") << "read-only directory"
                                           << "Нет доступа: %1/Bomb_sight.bmp" << true;
    QTest::newRow("a read-only file in a read-only directory")
        << "read-only file"
        << "Нет доступа: %1/Bomb_sight.bmp" << true;
}

void PictureFileTest::refusals_name_their_reason() {
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QFETCH(bool, needs_permissions);
    if (needs_permissions)
        STELOVIR_RUN_UNPRIVILEGED();
    QTemporaryDir dir;
    QString path = dir.filePath("Bomb_sight.bmp");
    QByteArray earlier;
    if (obstacle == "missing") {
        path = dir.filePath("gone/Bomb_sight.bmp");
    } else if (obstacle == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("Bomb_sight.bmp"));
    } else {
        // The earlier file is saved while the directory still accepts new files. Making it
        // read-only as well closes the in-place way, which the writable file of the previous test
        // leaves open.
        if (obstacle == "read-only file") {
            QCOMPARE(save_bitmap(picture(qRgb(255, 0, 0)), path), QString());
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            earlier = file.readAll();
        }
        QVERIFY(QFile::setPermissions(dir.path(), read_only_dir));
    }
    const QString result = save_bitmap(picture(qRgb(0, 0, 255)), path);
    QFile::setPermissions(dir.path(), writable_dir);
    QCOMPARE(result, reason.arg(QDir::toNativeSeparators(dir.path())));
    // The earlier file, if any, is as it was, and nothing is left beside it.
    QStringList expected;
    // An empty array means that no earlier file was made. In the "directory" row the list stays
    // empty too, because QDir::Files leaves out the directory that holds the name.
    if (!earlier.isEmpty()) {
        expected << "Bomb_sight.bmp";
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
}

QTEST_GUILESS_MAIN(PictureFileTest)
#include "test_picture_file.moc"
