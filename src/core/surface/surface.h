#pragma once

#include "surface/colour.h"

#include <string_view>

namespace stelovir {

// FillStyle values: shapes drawn by Circle and Ellipse are filled with
// FillColor (solid) or left as outlines (transparent).
inline constexpr int fill_solid = 0;
inline constexpr int fill_transparent = 1;

// The drawing state a Surface keeps, each named after its setter.
enum class SurfaceSetting { fill_style, fill_color, current_x, current_y };

// The drawing surface every routine draws on. Units are millimetres, origin at
// the top-left corner, x to the right, y downwards. Every outline and fill is
// drawn with the mask pen: a pixel becomes the bitwise AND of colour and pixel.
// FillStyle and FillColor persist across calls, Cls included.
//
// The state is kept here, once, for every kind of surface; a surface
// implements the drawing calls, and one that records or hands on the state
// also hears of each setting through setting_changed.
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

    // Writes one line of UTF-8 text in the foreground colour with no
    // background, then moves the text position to the start of the next line.
    virtual void Print(std::string_view text) = 0;

    void FillStyle(int style) { set(fill_style_, style, SurfaceSetting::fill_style); }
    int FillStyle() const { return fill_style_; }
    void FillColor(Colour colour) { set(fill_color_, colour, SurfaceSetting::fill_color); }
    Colour FillColor() const { return fill_color_; }

    // Where the next Print starts, in millimetres.
    void CurrentX(float x) { set(current_x_, x, SurfaceSetting::current_x); }
    float CurrentX() const { return current_x_; }
    void CurrentY(float y) { set(current_y_, y, SurfaceSetting::current_y); }
    float CurrentY() const { return current_y_; }

protected:
    Surface() = default;
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;

    // Called after a setter has stored its value; does nothing unless a
    // surface that records or hands on the state says otherwise.
    virtual void setting_changed(SurfaceSetting) {}

    // Moves the text position without a setting_changed: for Print, which
    // moves it itself, and for a surface that follows another's position.
    void move_text_position(float x, float y) {
        current_x_ = x;
        current_y_ = y;
    }
    // Takes the whole state of another surface, again without setting_changed.
    void take_state_of(const Surface& other) {
        fill_style_ = other.fill_style_;
        fill_color_ = other.fill_color_;
        move_text_position(other.current_x_, other.current_y_);
    }

    // Sets the same setting of another surface to this one's value.
    void pass_setting(SurfaceSetting setting, Surface& to) const {
        switch (setting) {
        case SurfaceSetting::fill_style:
            return to.FillStyle(fill_style_);
        case SurfaceSetting::fill_color:
            return to.FillColor(fill_color_);
        case SurfaceSetting::current_x:
            return to.CurrentX(current_x_);
        case SurfaceSetting::current_y:
            return to.CurrentY(current_y_);
        }
    }

private:
    template <typename T> void set(T& field, T value, SurfaceSetting setting) {
        field = value;
        setting_changed(setting);
    }

    int fill_style_ = fill_solid;
    Colour fill_color_ = colours::black;
    float current_x_ = 0;
    float current_y_ = 0;
};

} // namespace stelovir
