#pragma once

#include <QIcon>
#include <QString>

class QLabel;
class QPalette;

namespace stelovir {

// One of the window's embedded pictures, `path` naming its 1x file
// (":/images/banner.png"), with its 2x rendition beside it (banner@2x.png):
// a widget drawing it at a device pixel ratio of 2 gets the finer pixels,
// at other ratios the nearest larger rendition scaled down, never up.
QIcon window_picture(const QString& path);

// One of the window's one-colour glyphs (the arrows), `path` naming its 1x
// file as for window_picture: only its coverage counts, and it is drawn in
// the palette's button text colour (a disabled button's in the disabled
// one), so it reads on a light face and a dark one alike.
QIcon window_glyph(const QString& path, const QPalette& palette);

// Shows that picture in label at the label's own device pixel ratio, and
// follows the ratio when the window moves to another screen.
void show_window_picture(QLabel& label, const QString& path);

// The window icon at every size it is drawn at, 16 to 256 pixels.
QIcon window_icon();

} // namespace stelovir
