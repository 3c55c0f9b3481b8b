#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

namespace stelovir::testing {

// One thing a user does to the window, decoded from bytes. Every byte string
// decodes to some sequence of actions, so any fuzzer input is a valid script.
struct UserAction {
    enum class Kind {
        TypeKey,    // a key press in Text1..Text7
        Paste,      // a paste into Text1..Text7
        ComboKey,   // a key press in the text part of Combo1 or Combo2
        ComboPaste, // a paste over the text part of Combo1 or Combo2
        Pick,       // an entry picked from the list of Combo1 or Combo2
        Scroll,     // an arrow, page step, end or drag on a scroll bar
        Tick,       // a click on Check1 or Check2
        Press,      // a click on a command button
    };
    // How a paste meets the text already there.
    enum class PasteMode { OverAll, AtCursor, OverSelection };
    // What is done to a scroll bar, in the user's terms: "raise" is the upper
    // arrow of a vertical bar and the right arrow of the horizontal one.
    enum class ScrollMove { Raise, Lower, PageRaise, PageLower, ToLowest, ToHighest, Drag };

    Kind kind = Kind::TypeKey;
    int control = 0;   // Text1..7 as 0..6, Combo1..2, VScroll1..3 and HScroll1, Check1..2
    int key = 0;       // index into the key table of the text or combo boxes
    int position = 0;  // cursor position before wrapping to the text's length
    int selection = 0; // characters selected from the cursor, 0 for none
    PasteMode paste = PasteMode::OverAll;
    ScrollMove move = ScrollMove::Raise;
    int value = 0;           // entry picked, drag position before wrapping to the bar's range
    QString text;            // what is pasted
    const char* button = ""; // objectName of the button pressed
};

// Reads actions from bytes; bytes past the end read as zero.
class ActionDecoder {
public:
    explicit ActionDecoder(std::span<const unsigned char> bytes)
        : bytes_(bytes) {}

    bool at_end() const { return pos_ >= bytes_.size(); }
    std::size_t consumed() const { return std::min(pos_, bytes_.size()); }
    UserAction next();

private:
    unsigned char byte();
    int word();
    QString paste_text();

    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
};

// A key a user may press in a text box or a combo box's text part.
struct KeyStroke {
    int code;      // Qt::Key
    int modifiers; // Qt::KeyboardModifiers
    QString text;  // the character typed, empty for editing keys
    const char* name;
};

const KeyStroke& text_box_key(int index);
const KeyStroke& combo_key(int index);

// "Text3: type '5' at 2", "VScroll1: upper arrow", "Check2: click"...
std::string describe(const UserAction& action);

// A short quoted form of a text for logs: control characters escaped, long
// texts shortened with their length.
std::string quoted(const QString& text);

} // namespace stelovir::testing
