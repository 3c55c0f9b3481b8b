#pragma once

#include "form/form1.h"

#include <QString>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace stelovir::testing {

// The controls of a window that the checks read, found once by objectName.
struct WindowControls {
    explicit WindowControls(const Form1& form);

    std::array<QLineEdit*, 7> text{};  // Text1..Text7
    std::array<QScrollBar*, 4> bar{};  // VScroll1..VScroll3, HScroll1
    std::array<QComboBox*, 2> combo{}; // Combo1, Combo2
    std::array<QCheckBox*, 2> check{}; // Check1, Check2
    std::array<QLabel*, 4> picture{};  // Picture1..Picture4
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
};

// What the checks expect beyond what the controls show: the history that the
// enable and picture rules depend on, and the centre the pan buttons moved.
struct ExpectedForm {
    int center_x = 44;
    int center_y = 43;
    // The text of Combo2 at the last Click of Check2 or Combo2.
    QString combo2_at_last_click = QStringLiteral("Круг");
    // Which of Picture1..Picture4 the last matching Click of Combo1 showed;
    // -1 before the first, while all four are shown, the first in front.
    int shown_picture = -1;
};

// Whether a number typed into Text1..Text6 (index 0..5) is accepted.
bool accepts(int box, double number);
// The text each of Text1..Text6 is put back to after a rejected value.
QString put_back_text(int box);
// The message a rejected value of Text1..Text6 shows.
QString range_message(int box);

// Checks the invariants that hold between user actions: every member an
// accepted value set is finite and within its range and agrees with its text;
// the scroll bars agree with the texts; the scale label agrees with the scale;
// the enable and picture rules hold; the centre is where the buttons put it.
// Returns a description of the first broken one, or an empty string.
std::string check_form(const Form1& form, const WindowControls& controls,
                       const ExpectedForm& model);

} // namespace stelovir::testing
