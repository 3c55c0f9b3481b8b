#include "output/write_reason.h"

#include <QCoreApplication>

#include <cerrno>

namespace stelovir {

QString write_reason(int error_number) {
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
    case EBADF:
        return QCoreApplication::translate("output", "Поток вывода закрыт");
    case EPIPE:
        return QCoreApplication::translate("output", "Читающая сторона канала закрыта");
    case ENXIO:
        return QCoreApplication::translate("output", "Нет такого устройства");
    case EXDEV:
        return QCoreApplication::translate("output",
                                           "Переименование между разными файловыми системами "
                                           "невозможно");
    case ENOMEM:
        return QCoreApplication::translate("output", "Недостаточно памяти");
    case ESTALE:
        return QCoreApplication::translate("output", "Файл на сетевом диске больше не существует");
    case ETIMEDOUT:
        return QCoreApplication::translate("output", "Файловая система не отвечает");
    case EOPNOTSUPP:
        return QCoreApplication::translate("output", "Файловая система не поддерживает запись так");
    case 0:
        return QCoreApplication::translate("output", "Файл не записан");
    default:
        return QCoreApplication::translate("output", "Файл не записан (системная ошибка %1)")
            .arg(error_number);
    }
}

QString stream_place(int fd) {
    if (fd == 1)
        return QCoreApplication::translate("output", "стандартный вывод");
    if (fd == 2)
        return QCoreApplication::translate("output", "стандартный вывод ошибок");
    return QStringLiteral("/dev/fd/%1").arg(fd);
}

QString write_failure(const QString& reason, const QString& place) {
    return QStringLiteral("%1: %2").arg(reason, place);
}

} // namespace stelovir
