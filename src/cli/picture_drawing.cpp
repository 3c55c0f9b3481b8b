#include "cli/picture_drawing.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"
#include "language/interface_texts.h"
#include "raster/raster_surface.h"
#include "redraw/sight_draw.h"
#include "surface/number_text.h"
#include "surface/picture_size.h"
#include "vector/vector_scene.h"

#include <QCoreApplication>

namespace stelovir {

QSizeF picture_size_mm() {
    return {sight_width_mm, sight_height_mm};
}

QImage raster_picture(const SightSetup& setup, int dots_per_inch) {
    RasterSurface surface(picture_size_at_dpi(dots_per_inch));
    SightState state = setup.state;
    Sight_draw(state, setup.controls, surface, state.sight_scale, interface_caption_words());
    return surface.image();
}

VectorPicture vector_sight_picture(const SightSetup& setup) {
    VectorScene scene(picture_size_mm());
    SightState state = setup.state;
    Sight_draw(state, setup.controls, scene, state.sight_scale, interface_caption_words());
    return vector_picture(scene);
}

QString picture_title(const SightSetup& setup) {
    const NumberStyle style = interface_number_style();
    const auto shown = [&style](const std::string& text) {
        return QString::fromStdString(readable_shortest(read_number(text), style));
    };
    return QCoreApplication::translate("cli", "Стеловир: картинка прицела, %1 м, %2 град, %3 км/ч")
        .arg(shown(setup.controls.Text1), shown(setup.controls.Text2), shown(setup.controls.Text3));
}

} // namespace stelovir
