// Rewrites the window's pictures: stelovir_images [output folder]
// (the default is the source folder the pictures are embedded from).
#include "generator/art.h"
#include "generator/image_set.h"
#include "generator/palette_image.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QDir folder(QDir::cleanPath(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                               : QStringLiteral(STELOVIR_IMAGES_DIR)));
    // mkpath also creates missing parent folders, so a nested output path need not exist
    // beforehand.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        // QSaveFile writes to a temporary file and replaces the target only in commit(). If
        // opening, writing in full or committing fails, a picture already there keeps its old
        // content.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    };
    // The first failure ends the run with exit code 1. Files written before it stay replaced, so
    // the folder may then hold a mix of new and old pictures.
    for (const stelovir::ImageEntry& entry : stelovir::image_set())
        if (!write(entry.file_name, stelovir::encode_png(entry.draw(entry.scale))))
            return 1;
    return write(stelovir::icon_svg_file, stelovir::icon_svg()) ? 0 : 1;
}
