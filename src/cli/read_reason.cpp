#include "cli/read_reason.h"

#include <QCoreApplication>

#include <cerrno>

namespace stelovir {

QString read_reason(int error_number) {
    switch (error_number) {
    case ENOENT:
        return QCoreApplication::translate("cli", "Нет такого файла");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("cli", "Нет доступа");
    case EISDIR:
        return QCoreApplication::translate("cli", "Это каталог, а не файл");
    case ENOTDIR:
        return QCoreApplication::translate("cli", "Часть пути не является каталогом");
    case ENAMETOOLONG:
        return QCoreApplication::translate("cli", "Слишком длинное имя файла");
    case ELOOP:
        return QCoreApplication::translate("cli", "Слишком много символических ссылок в пути");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("cli", "Открыто слишком много файлов");
    case EIO:
        return QCoreApplication::translate("cli", "Ошибка ввода-вывода");
    case EBADF:
        return QCoreApplication::translate("cli", "Поток ввода закрыт");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("cli", "Нет такого устройства");
    default:
        return QCoreApplication::translate("cli", "Файл не прочитан (системная ошибка %1)")
            .arg(error_number);
    }
}

} // namespace stelovir
