#include "output/file_writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace stelovir {

namespace {

// What the system's error number means for a file being saved, in the
// interface's language; the toolkit's own texts are English or empty.
QString reason(int error_number) {
    switch (error_number) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("output", "Нет доступа");
    case EROFS:
        return QCoreApplication::translate("output", "Файловая система открыта только для чтения");
    case ENOSPC:
        return QCoreApplication::translate("output", "Диск заполнен");
    case EDQUOT:
        return QCoreApplication::translate("output", "Превышена дисковая квота");
    case ENOENT:
        return QCoreApplication::translate("output", "Нет такого каталога");
    case ENOTDIR:
        return QCoreApplication::translate("output", "Часть пути не является каталогом");
    case EISDIR:
        return QCoreApplication::translate("output", "На месте файла находится каталог");
    case ENAMETOOLONG:
        return QCoreApplication::translate("output", "Слишком длинное имя файла");
    case ELOOP:
        return QCoreApplication::translate("output", "Слишком много символических ссылок в пути");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("output", "Открыто слишком много файлов");
    case EFBIG:
        return QCoreApplication::translate("output", "Файл слишком велик");
    case EIO:
        return QCoreApplication::translate("output", "Ошибка ввода-вывода");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("output", "Файл занят");
    case 0:
        return QCoreApplication::translate("output", "Файл не записан");
    default:
        return QCoreApplication::translate("output", "Файл не записан (системная ошибка %1)")
            .arg(error_number);
    }
}

// The reason with the place it concerns: the folder when the folder is
// missing, else the file.
QString failure(int error_number, const QFileInfo& target) {
    const QString place =
        error_number == ENOENT ? target.absolutePath() : target.absoluteFilePath();
    return QStringLiteral("%1: %2").arg(reason(error_number), QDir::toNativeSeparators(place));
}

// The toolkit reports a failed call with a text only; the error number it
// came from is still in errno right after the call.
template <typename Call> int error_number_of(Call call) {
    errno = 0;
    return call() ? -1 : errno;
}

} // namespace

QString write_file(const QByteArray& bytes, const QString& path) {
    const QFileInfo target(path);
    // Refusals the toolkit reports without an error number, asked of the
    // system here to learn it.
    if (target.isDir())
        return failure(EISDIR, target);
    if (target.exists())
        if (const int error = error_number_of(
                [&] { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; });
            error >= 0)
            return failure(error, target);

    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (const int error = error_number_of([&] { return file.open(QIODevice::WriteOnly); });
        error >= 0)
        return failure(error, target);
    // A short write (the disk filling up) reports no error; the next write
    // of the rest does.
    for (qsizetype done = 0; done < bytes.size();) {
        qint64 written = 0;
        const int error = error_number_of([&] {
            written = file.write(bytes.constData() + done, bytes.size() - done);
            return written > 0;
        });
        if (error >= 0) {
            file.cancelWriting();
            return failure(error, target);
        }
        done += written;
    }
    if (const int error = error_number_of([&] { return file.commit(); }); error >= 0)
        return failure(error, target);
    return {};
}

} // namespace stelovir
