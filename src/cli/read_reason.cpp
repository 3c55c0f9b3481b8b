#include "cli/read_reason.h"

#include "output/write_reason.h"

#include <QCoreApplication>

#include <cerrno>

namespace stelovir {

QString read_reason(int error_number) {
    switch (error_number) {
    case ENOENT:
        return QCoreApplication::translate("cli", "Нет такого файла");
    case EISDIR:
        return QCoreApplication::translate("cli", "Это каталог, а не файл");
    case EBADF:
        return QCoreApplication::translate("cli", "Поток ввода закрыт");
    case EACCES:
    case EPERM:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EMFILE:
    case ENFILE:
    case EIO:
    case ENXIO:
        // These mean the same for a file read as for one written.
        return write_reason(error_number);
    default:
        return QCoreApplication::translate("cli", "Файл не прочитан (системная ошибка %1)")
            .arg(error_number);
    }
}

} // namespace stelovir
