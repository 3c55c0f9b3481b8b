#include "form/picture_file.h"

#include "surface/picture_size.h"

#include <QSaveFile>

namespace stelovir {

QString save_bitmap(const QImage& picture, const QString& path) {
    QImage bitmap = picture;
    bitmap.setDotsPerMeterX(dots_per_metre_at_96_dpi);
    bitmap.setDotsPerMeterY(dots_per_metre_at_96_dpi);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!bitmap.save(&file, "BMP")) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("the picture could not be encoded");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace stelovir
