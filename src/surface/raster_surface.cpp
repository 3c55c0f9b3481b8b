/*
 * Fills a 32-bit picture of the given pixel size with the background colour, once at construction
 * and again at every Cls.
 */
#include "surface/raster_surface.h"

namespace stelovir {

namespace {
QRgb to_qrgb(Colour c) { return qRgb(red_of(c), green_of(c), blue_of(c)); }
} // namespace

RasterSurface::RasterSurface(int width_px, int height_px, double pixels_per_mm)
    : image_(width_px, height_px, QImage::Format_RGB32), pixels_per_mm_(pixels_per_mm) {
    // QImage leaves the pixels of a new picture uninitialised, so this first clear is what gives
    // them defined content.
    Cls();
}

void RasterSurface::Cls() { image_.fill(to_qrgb(background_)); }
void RasterSurface::Line(float, float, float, float) {}
void RasterSurface::Line(float, float, float, float, Colour) {}
void RasterSurface::Circle(float, float, float) {}
void RasterSurface::Arc(float, float, float, float, float) {}
void RasterSurface::Ellipse(float, float, float, float) {}
void RasterSurface::Print(std::string_view) {}

} // namespace stelovir
