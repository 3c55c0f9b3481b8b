#pragma once

#include "surface/colour.h"

#include <string_view>

namespace stelovir {

// FillStyle values: shapes drawn by Circle and Ellipse are filled with
// FillColor (solid) or left as outlines (transparent).
inline constexpr int fill_solid = 0;
inline constexpr int fill_transparent = 1;

// The drawing surface every routine draws on. Units are millimetres, origin at
// the top-left corner, x to the right, y downwards. Every outline and fill is
// drawn with the mask pen: a pixel becomes the bitwise AND of colour and pixel.
// FillStyle and FillColor persist across calls, Cls included.
class Surface {
public:
    virtual ~Surface() = default;

    // Clears the picture to the background colour.
    virtual void Cls() = 0;

    // A segment in the foreground colour.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // A segment in the given colour.
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;

    // A circle of radius r about (x, y): outline in the foreground colour,
    // filled with FillColor while FillStyle is solid.
    virtual void Circle(float x, float y, float r) = 0;
    // An arc of that circle from angle start counter-clockwise to angle end
    // (radians; the point at angle t is (x + r cos t, y - r sin t)). Never filled.
    virtual void Arc(float x, float y, float r, float start, float end) = 0;
    // An ellipse with horizontal semi-axis r and vertical semi-axis r * aspect,
    // filled as Circle is.
    virtual void Ellipse(float x, float y, float r, float aspect) = 0;

    virtual void FillStyle(int style) = 0;
    virtual int FillStyle() const = 0;
    virtual void FillColor(Colour colour) = 0;
    virtual Colour FillColor() const = 0;

    // Where the next Print starts, in millimetres.
    virtual void CurrentX(float x) = 0;
    virtual float CurrentX() const = 0;
    virtual void CurrentY(float y) = 0;
    virtual float CurrentY() const = 0;

    // Writes one line of UTF-8 text in the foreground colour with no
    // background, then moves the text position to the start of the next line.
    virtual void Print(std::string_view text) = 0;
};

} // namespace stelovir
