/*
 * Turns a byte string into scripted user actions, and each action into a readable log line. The
 * decoder takes an operation byte and then the fields that kind of action needs, so the order of
 * reads in next() is the script format. Keys and pasted pieces come from fixed tables, indexed by
 * a byte modulo the table's size. An action keeps the raw key byte, and describe() resolves it
 * through the same lookup that text_box_key() and combo_key() offer callers. Reordering or
 * resizing a table, or changing a read, therefore changes what a saved byte string means.
 */
#include "user_action.h"

#include <QChar>

#include <array>

namespace stelovir::testing {

namespace {

// Plain ints, since KeyStroke keeps its modifiers as an int.
constexpr int no_modifier = Qt::NoModifier;
constexpr int control = Qt::ControlModifier;
constexpr int control_shift = Qt::ControlModifier | Qt::ShiftModifier;

// 'e' (0x65) gets the code 0x45, the same as 'E', and only the text tells them apart; no Shift is
// recorded for capitals. Beyond ASCII the code says nothing and the text alone identifies the
// character. The null name makes key_name() fall back on that text.
KeyStroke typed(QChar c) {
    // The ASCII test below is needed because isLetterOrNumber() also accepts Cyrillic letters and
    // foreign digits.
    const ushort u = c.unicode();
    // Latin letters and digits have key codes equal to their upper-case code.
    const int code = u < 0x80 && c.isLetterOrNumber() ? int{c.toUpper().unicode()}
                     : u == ' '                       ? int{Qt::Key_Space}
                     : u < 0x80                       ? int{u}
                                                      : int{Qt::Key_unknown};
    return {code, no_modifier, QString(c), nullptr};
}

// Typed characters take the low indices and the editing keys follow them, so adding a character
// shifts the index of every editing key.
std::vector<KeyStroke> keys_of(const QString& characters, std::vector<KeyStroke> editing) {
    std::vector<KeyStroke> keys;
    for (const QChar c : characters)
        keys.push_back(typed(c));
    keys.insert(keys.end(), editing.begin(), editing.end());
    return keys;
}

// Built on the first call and kept until the program ends, so the references text_box_key() hands
// out stay valid.
const std::vector<KeyStroke>& text_box_keys() {
    static const std::vector<KeyStroke> keys = keys_of(
        QStringLiteral("0123456789.-+eE ,x١１"), {{Qt::Key_Backspace, no_modifier, {}, "Backspace"},
                                                  {Qt::Key_Delete, no_modifier, {}, "Delete"},
                                                  {Qt::Key_Z, control, {}, "Ctrl+Z"},
                                                  {Qt::Key_Z, control_shift, {}, "Ctrl+Shift+Z"},
                                                  {Qt::Key_X, control, {}, "Ctrl+X"}});
    return keys;
}

// Latin and Cyrillic letters are mixed, so some strokes have a real key code and others only their
// text.
const std::vector<KeyStroke>& combo_keys() {
    static const std::vector<KeyStroke> keys = keys_of(
        QStringLiteral("ReviMK38 9ТипКругак-"), {{Qt::Key_Backspace, no_modifier, {}, "Backspace"},
                                                 {Qt::Key_Delete, no_modifier, {}, "Delete"},
                                                 {Qt::Key_Up, no_modifier, {}, "Up"},
                                                 {Qt::Key_Down, no_modifier, {}, "Down"},
                                                 {Qt::Key_Return, no_modifier, {}, "Return"},
                                                 {Qt::Key_Z, control, {}, "Ctrl+Z"}});
    return keys;
}

// Pieces of pasted text: numbers at and around every bound, pieces that
// join into numbers, overflows, words and foreign digits.
const std::vector<QString>& text_pieces() {
    // Pieces join in paste_text(): "1" then "e308" makes a number a double can hold, "1" then
    // "e309" one too large for it. Indices there come from bytes below 224, so an entry past the
    // 224th could not be reached; there are 60.
    static const std::vector<QString> pieces = {
        "",
        "0",
        "1",
        "5",
        "9",
        "60",
        "400",
        "440",
        "99",
        "100",
        "101",
        "3000",
        "3001",
        "700",
        "701",
        "90",
        "91",
        "90.4",
        "60.4",
        "44.5",
        "0.5",
        "0.4",
        "10.9",
        "11",
        "100.5",
        "2999.5",
        "3000.6",
        "-",
        "+",
        ".",
        "e",
        "E",
        "e308",
        "e-3",
        "e309",
        "1e308",
        "1e309",
        "-1e309",
        "1e-400",
        "1e300",
        "-1e300",
        "nan",
        "inf",
        " ",
        ",",
        "12,5",
        "+.5e-3",
        "  -  5",
        "\t",
        "\n",
        "١٢٣",
        "１２３",
        "x",
        "Круг",
        "Танк Т-34",
        "0000000000000000000000000000001",
        QString(400, '9'),
        "1e999999999999",
        "-0",
        "0.0000000000001",
    };
    return pieces;
}

const std::vector<QString>& combo_pieces() {
    // Whole names stand beside fragments and variants: "revi" differs from "Revi" only in case,
    // "Revi " only by its last space. Unlike the text pieces, these are pasted singly and not
    // joined.
    static const std::vector<QString> pieces = {
        "",     "Revi",      "MK3", "MK8", "Тип 89", "Круг", "Танк Т-34", "Авианосец Акаги",
        "revi", "Revi ",     " ",   "Тип", " 89",    "MK",   "x",         "Круг ",
        "\n",   "Авианосец", "Т-34"};
    return pieces;
}

// next() picks from these with a literal % 5, which has to follow the array's size.
constexpr std::array<const char*, 5> pan_buttons = {"Command5", "Command6", "Command7", "Command8",
                                                    "Command9"};
// Indexed by UserAction::control without a check, so the count must agree with the % 7 in next().
constexpr std::array<const char*, 7> box_names = {"Text1", "Text2", "Text3", "Text4",
                                                  "Text5", "Text6", "Text7"};
// HScroll1 must stay last: scroll_move() takes the indices below 3 as vertical bars.
constexpr std::array<const char*, 4> bar_names = {"VScroll1", "VScroll2", "VScroll3", "HScroll1"};

} // namespace

// Takes the raw byte of UserAction::key and wraps it to the table. A negative index becomes a
// large unsigned number before the modulo, so it too lands inside the table.
const KeyStroke& text_box_key(int index) {
    return text_box_keys()[static_cast<std::size_t>(index) % text_box_keys().size()];
}

const KeyStroke& combo_key(int index) {
    return combo_keys()[static_cast<std::size_t>(index) % combo_keys().size()];
}

// Past the end pos_ still advances, and consumed() clamps the overrun. An action cut short is thus
// completed with zeros, and a wholly exhausted input decodes to '0' typed into Text1 at position
// 0.
unsigned char ActionDecoder::byte() {
    const unsigned char b = pos_ < bytes_.size() ? bytes_[pos_] : 0;
    ++pos_;
    return b;
}

// The high byte is read in its own statement because C++ does not fix which operand of + is
// evaluated first. Bytes 1 and 2 give 258; the range is 0 to 65535.
int ActionDecoder::word() {
    const int high = byte();
    return high * 256 + byte();
}

// Joins one to three pieces. A byte below 224 picks a table entry, so 61 gives entry 1, "0". The
// other 32 values, one in eight, use two more bytes for a single code unit, which may be half of a
// surrogate pair.
QString ActionDecoder::paste_text() {
    QString text;
    const int pieces = 1 + byte() % 3;
    for (int i = 0; i < pieces; ++i) {
        const unsigned char b = byte();
        if (b < 224)
            text += text_pieces()[b % text_pieces().size()];
        else
            text += QChar(static_cast<char16_t>(word())); // any UTF-16 unit at all
    }
    return text;
}

// The ranges of op are weights: of sixteen values, typing and scrolling get four each, pasting and
// button presses two each, and the other four kinds one each. Fields a kind does not read keep
// their defaults.
UserAction ActionDecoder::next() {
    UserAction a;
    const unsigned char op = byte() % 16;
    if (op < 4) {
        a.kind = UserAction::Kind::TypeKey;
        a.control = byte() % 7;
        a.key = byte();
        a.position = byte();
        const unsigned char select = byte();
        // Three quarters of the values select nothing. The rest select 1 to 8 characters: 192
        // gives 1 and 255 gives 8.
        a.selection = select < 192 ? 0 : 1 + select % 8;
    } else if (op < 6) {
        a.kind = UserAction::Kind::Paste;
        a.control = byte() % 7;
        // The modulus must equal the number of PasteMode enumerators, which count from 0; the same
        // holds for ScrollMove and its % 7 below.
        a.paste = static_cast<UserAction::PasteMode>(byte() % 3);
        // Position and selection are read whatever the mode, even for OverAll, so changing the
        // mode byte does not shift the bytes after it.
        a.position = byte();
        a.selection = 1 + byte() % 8;
        a.text = paste_text();
    } else if (op == 6) {
        a.kind = UserAction::Kind::ComboKey;
        a.control = byte() % 2;
        a.key = byte();
        a.position = byte();
    } else if (op == 7) {
        a.kind = UserAction::Kind::ComboPaste;
        a.control = byte() % 2;
        a.text = combo_pieces()[byte() % combo_pieces().size()];
    } else if (op == 8) {
        a.kind = UserAction::Kind::Pick;
        a.control = byte() % 2;
        a.value = byte();
    } else if (op < 13) {
        a.kind = UserAction::Kind::Scroll;
        a.control = byte() % 4;
        a.move = static_cast<UserAction::ScrollMove>(byte() % 7);
        // Only a drag takes two more bytes. After any other move the next action starts at once
        // and value stays 0.
        if (a.move == UserAction::ScrollMove::Drag)
            a.value = word();
    } else if (op == 13) {
        a.kind = UserAction::Kind::Tick;
        a.control = byte() % 2;
    } else {
        a.kind = UserAction::Kind::Press;
        // Command4 and Command3 get one value each of the 32; the other thirty are shared evenly,
        // six to a pan button, so 2 gives Command5 and 31 gives Command9. The names are string
        // literals, so an action may outlive its decoder.
        const unsigned char b = byte() % 32;
        a.button = b == 0 ? "Command4" : b == 1 ? "Command3" : pan_buttons[(b - 2) % 5];
    }
    return a;
}

// The cut applies to the source text before escaping, so the result can be longer than 40
// characters. 400 nines come out as 40 nines followed by "... (400 characters)". Both lengths
// count UTF-16 units.
std::string quoted(const QString& text) {
    constexpr qsizetype longest = 40;
    QString shown;
    for (const QChar c : text.left(longest)) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '"' || c == '\\')
            shown += QString('\\') + c;
        else if (!c.isPrint() || c.isSurrogate())
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
            shown += c;
    }
    std::string result = "\"" + shown.toStdString() + "\"";
    if (text.size() > longest)
        result += "... (" + std::to_string(text.size()) + " characters)";
    return result;
}

namespace {

// Editing keys have a name and no text; typed characters have text and a null name.
std::string key_name(const KeyStroke& key) {
    return key.name ? std::string(key.name) : quoted(key.text);
}

const char* paste_mode(UserAction::PasteMode mode) {
    switch (mode) {
    case UserAction::PasteMode::OverAll:
        return "over all";
    case UserAction::PasteMode::AtCursor:
        return "at";
    case UserAction::PasteMode::OverSelection:
        return "over selection at";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets a compiler
    // warn when an enumerator is not handled.
    return "";
}

// Only the arrows are worded by the bar's direction. A drag shows the decoded number, before it is
// wrapped to the bar's range.
std::string scroll_move(const UserAction& a) {
    const bool vertical = a.control < 3;
    switch (a.move) {
    case UserAction::ScrollMove::Raise:
        return vertical ? "upper arrow" : "right arrow";
    case UserAction::ScrollMove::Lower:
        return vertical ? "lower arrow" : "left arrow";
    case UserAction::ScrollMove::PageRaise:
        return "page step up";
    case UserAction::ScrollMove::PageLower:
        return "page step down";
    case UserAction::ScrollMove::ToLowest:
        return "to lowest";
    case UserAction::ScrollMove::ToHighest:
        return "to highest";
    case UserAction::ScrollMove::Drag:
        return "drag (" + std::to_string(a.value) + ")";
    }
    return "";
}

std::string combo_name(int control) {
    return control == 0 ? "Combo1" : "Combo2";
}

} // namespace

// Expects an action as next() builds it, with control in range for its kind, because the name
// arrays are indexed directly. Positions, picked entries and drags are logged in parentheses or
// after "at" as decoded, so they can exceed the text or list they apply to.
std::string describe(const UserAction& a) {
    using Kind = UserAction::Kind;
    switch (a.kind) {
    case Kind::TypeKey:
        return std::string(box_names[a.control]) + ": type " + key_name(text_box_key(a.key)) +
               " at " + std::to_string(a.position) +
               (a.selection ? " selecting " + std::to_string(a.selection) : "");
    case Kind::Paste:
        return std::string(box_names[a.control]) + ": paste " + quoted(a.text) + " " +
               paste_mode(a.paste) +
               (a.paste == UserAction::PasteMode::OverAll ? "" : " " + std::to_string(a.position));
    case Kind::ComboKey:
        return combo_name(a.control) + ": type " + key_name(combo_key(a.key)) + " at " +
               std::to_string(a.position);
    case Kind::ComboPaste:
        return combo_name(a.control) + ": paste " + quoted(a.text) + " over all";
    case Kind::Pick:
        return combo_name(a.control) + ": pick entry (" + std::to_string(a.value) + ")";
    case Kind::Scroll:
        return std::string(bar_names[a.control]) + ": " + scroll_move(a);
    case Kind::Tick:
        return a.control == 0 ? "Check1: click" : "Check2: click";
    case Kind::Press:
        return std::string(a.button) + ": click";
    }
    return "";
}

} // namespace stelovir::testing
