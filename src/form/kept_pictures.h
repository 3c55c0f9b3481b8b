#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

namespace stelovir {

// Pictures of a widget as the window painted it, one for each look the
// widget had, a few at most: a widget that costs much to paint and whose
// looks come back again and again (a frame, a scroll bar as its value steps)
// repaints from them. A look is whatever tells the widget's pictures apart,
// in bytes.
class KeptPictures {
public:
    explicit KeptPictures(std::size_t capacity)
        : capacity_(capacity) {}

    // Draws the picture of `look` into rect with the painter, within its
    // clip; false when none is kept.
    bool draw(QPainter& painter, const QRect& rect, const QByteArray& look);
    // After the painter painted rect for `look`: keeps what the window now
    // holds there, pixel for pixel, when the paint covered all of it.
    void keep(QPainter& painter, const QRect& rect, const QByteArray& look);
    void forget() { pictures_.clear(); }

private:
    struct Picture {
        QByteArray look;
        QImage image;
    };
    std::vector<Picture> pictures_; // the most recently used last
    std::size_t capacity_;
};

// Builds a look from the values it is made of.
class LookBytes {
public:
    template <typename Value> LookBytes& operator<<(const Value& value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    LookBytes& operator<<(const QString& text);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace stelovir
