#pragma once

namespace stelovir {

// Where the re-centre button puts the reticle centre, mm from the picture's
// top-left corner: 3 mm above where start-up puts it.
inline constexpr int recentre_x = 44;
inline constexpr int recentre_y = 40;

// The buttons that move the reticle centre. Each pan button moves the
// drawing the opposite way to its name, as if the view moved that way.
enum class CentreMove {
    up,       // Command5 "Вверх": the drawing 10 mm down
    right,    // Command6 "Вправо": 10 mm to the left
    left,     // Command7 "Влево": 10 mm to the right
    down,     // Command8 "Вниз": 10 mm up
    recentre, // Command9 "По центру": to (recentre_x, recentre_y)
};

// The reticle centre after a press of a centre button, the centre being at
// (x, y) mm before it; the picture is then redrawn. The centre is not
// limited: repeated presses move the reticle out of the picture.
struct Centre {
    int x = 0;
    int y = 0;
};
Centre centre_moved(CentreMove move, Centre centre);

} // namespace stelovir
