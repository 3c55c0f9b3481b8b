#pragma once

#include "pixels/pixel_surface.h"
#include "pixels/pixel_view.h"
#include "surface/picture_size.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stelovir::web {

// One line of text the picture asked for, left to the browser's font: where
// its line starts, in pixels, and what it says.
struct PrintedLine {
    double x = 0;
    double y = 0;
    std::string text;
};

// The page's pixel surface: the core's, its pixels in plain memory, its text
// not drawn but kept as lines for the page to write with its own font.
class PixelSurface final : public stelovir::PixelSurface {
public:
    PixelSurface(const PictureSize& size, double line_height_px);

    const PictureSize& size() const { return size_; }
    int width() const { return size_.width_px; }
    int height() const { return size_.height_px; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    const std::vector<PrintedLine>& lines() const { return lines_; }
    void set_line_height(double line_height_px) { line_height_px_ = line_height_px; }

private:
    PixelView writable_pixels() override;
    void print_line(std::string_view text, int x, int y) override;
    double line_height_px() override { return line_height_px_; }
    void text_cleared() override { lines_.clear(); }

    PictureSize size_;
    double line_height_px_;
    std::vector<std::uint32_t> pixels_;
    std::vector<PrintedLine> lines_;
};

} // namespace stelovir::web
