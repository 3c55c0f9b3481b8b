#pragma once

#include "raster/raster_surface.h"
#include "surface/display_list.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace stelovir {

// What the screen shows over a picture that is not live, and why; never part
// of the picture kept and saved.
struct PictureMarks {
    enum class Wash {
        none,
        not_live,     // grey and hatched: no data, stale, or not yet checked
        out_of_range, // tinted red: the values now are none the sight solves
    };
    Wash wash = Wash::none;
    QStringList lines; // the first in bold

    bool operator==(const PictureMarks&) const = default;
};

// The widget that shows the sight picture. On an ordinary screen it paints
// the kept picture; on a high-density screen it draws the same calls again at
// the screen's own pixels, so lines stay one device pixel thin. The picture
// buttons are its children and lie above the picture.
class BombSightView final : public QWidget {
    Q_OBJECT
public:
    BombSightView(const QImage& kept, const DisplayList& drawing, QWidget* parent);

    // The picture as painted at the given device pixel ratio.
    const QImage& picture_at(qreal ratio);
    // Repaints the picture after a redraw.
    void picture_changed();
    // Marks the picture on the screen, or clears the marks.
    void set_marks(const PictureMarks& marks);
    const PictureMarks& marks() const { return marks_; }
    // What the tooltip shows, asked for only when it is about to show.
    void set_tooltip_text(std::function<QString()> text) { tooltip_text_ = std::move(text); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paint_marks(QPainter& painter) const;

    const QImage& kept_;
    const DisplayList& drawing_;
    std::unique_ptr<RasterSurface> device_;
    qreal device_ratio_ = 1;
    std::uint64_t device_generation_ = 0;
    std::function<QString()> tooltip_text_;
    PictureMarks marks_;
};

} // namespace stelovir
