#pragma once

#include <string>

namespace stelovir {

// What the drawing routines read from the window's controls, filled by the
// window before each redraw. Texts are UTF-8.
struct ControlView {
    std::string Text1;   // release height as typed
    std::string Text2;   // dive angle as typed
    std::string Text3;   // aircraft speed as typed
    std::string Text7;   // target speed as typed
    std::string Combo1;  // reticle name
    std::string Combo2;  // target name
    bool Check1 = false; // error band shown
    bool Check2 = false; // target marker shown
};

} // namespace stelovir
