// Saving when the file system refuses: a full disk and a read-only file
// system, which refuse root too. Each shows the message, keeps the earlier
// file whole, leaves nothing half-written, says why, and the window goes on.
#include "form/form_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {

// A tmpfs of its own, mounted on a fresh directory that is the current
// directory while the object lives. Mounting needs the right to (root in CI).
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QByteArray& options)
        : previous_(QDir::currentPath()) {
        if (!dir_.isValid()) {
            error_ = "no temporary directory";
            return;
        }
        if (::mount("tmpfs", path(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            error_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
        QDir::setCurrent(dir_.path());
    }
    ~SmallFileSystem() {
        QDir::setCurrent(previous_);
        if (mounted_)
            ::umount2(path(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const char* error() const { return error_; }
    bool set_read_only(bool read_only) {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (read_only ? MS_RDONLY : 0);
        return ::mount("tmpfs", path(), "tmpfs", flags, nullptr) == 0;
    }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QStringList files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    const char* path() const { return path_.constData(); }

    QTemporaryDir dir_;
    QByteArray path_ = dir_.path().toLocal8Bit();
    QString previous_;
    bool mounted_ = false;
    const char* error_ = "";
};

QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 bitmap_size(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return buffer.size();
}

// After a save that failed: one message, the earlier file as it was, nothing
// else in the directory, and the window still answering.
void expect_a_reported_failure(FormFixture& f, const SmallFileSystem& fs, const QByteArray& earlier,
                               const QString& reason) {
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].title, QString("Ошибка сохранения"));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QVERIFY(f.messages[0].text.contains("Bomb_sight.bmp"));
    QVERIFY2(f.messages[0].text.endsWith(reason + ": " + fs.file("Bomb_sight.bmp")),
             qPrintable(f.messages[0].text));
    QCOMPARE(fs.files(), QStringList{"Bomb_sight.bmp"});
    QCOMPARE(read_file(fs.file("Bomb_sight.bmp")), earlier);
    const int redraws = f.form->redraw_count();
    f.click("Command8");
    QCOMPARE(f.form->redraw_count(), redraws + 1);
}

} // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void full_disk();
    void read_only_file_system();
};

void SaveFaultsTest::full_disk() {
    FormFixture f;
    // Room for one picture but not for a second beside it.
    const qint64 size = bitmap_size(f.form->picture());
    SmallFileSystem fs("size=" + QByteArray::number((size * 3 / 2) / 1024 + 1) + "k");
    if (!fs.mounted())
        QSKIP(qPrintable(QString("cannot mount a small file system: ") + fs.error()));
    f.click("Command4");
    QVERIFY(f.messages.empty());
    const QByteArray earlier = read_file(fs.file("Bomb_sight.bmp"));
    QCOMPARE(earlier.size(), size);

    f.click("Command5");
    f.click("Command4");
    expect_a_reported_failure(f, fs, earlier, "Диск заполнен");

    // With the room back, saving works again.
    QVERIFY(QFile::remove(fs.file("Bomb_sight.bmp")));
    f.click("Command4");
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(read_file(fs.file("Bomb_sight.bmp")).size(), size);
}

void SaveFaultsTest::read_only_file_system() {
    FormFixture f;
    SmallFileSystem fs("size=4m");
    if (!fs.mounted())
        QSKIP(qPrintable(QString("cannot mount a small file system: ") + fs.error()));
    f.click("Command4");
    QVERIFY(f.messages.empty());
    const QByteArray earlier = read_file(fs.file("Bomb_sight.bmp"));
    QVERIFY(!earlier.isEmpty());

    QVERIFY(fs.set_read_only(true));
    f.click("Command5");
    f.click("Command4");
    expect_a_reported_failure(f, fs, earlier, "Файловая система открыта только для чтения");

    // Writable again, saving works again.
    QVERIFY(fs.set_read_only(false));
    QVERIFY(QFile::remove(fs.file("Bomb_sight.bmp")));
    f.click("Command4");
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(read_file(fs.file("Bomb_sight.bmp")).size(), earlier.size());
}

QTEST_MAIN(SaveFaultsTest)
#include "test_save_faults.moc"
