/*
 * Writes the picture into a PDF held in memory. Resolution and page layout are set before the
 * painter begins, because beginning opens the first page with them. The inner block ends the
 * painter and the writer before the bytes are returned.
 */
#include "vector/pdf_drawing.h"

#include "vector/painted_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

namespace stelovir {

QByteArray pdf_drawing(const VectorPicture& picture, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QCoreApplication::translate("cli", "Стеловир"));
        pdf.setResolution(pdf_dots_per_inch);
        // A width of 100 mm is 283.46 points and becomes 284.
        const QSizeF points(std::ceil(picture.size_mm.width() * 72 / 25.4),
                            std::ceil(picture.size_mm.height() * 72 / 25.4));
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        // That page is about 4733 dots wide and the picture 4724; this fill colours the strip
        // between.
        painter.fillRect(QRectF(QPointF(0, 0), points * pdf_dots_per_inch / 72),
                         to_qcolor(picture.ground));
        paint_picture(painter, picture, QPointF(0, 0), pdf_dots_per_inch);
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace stelovir
