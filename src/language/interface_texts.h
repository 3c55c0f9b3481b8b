#pragma once

#include "inputs/number_field.h"
#include "redraw/caption_words.h"

#include <QString>

#include <string>
#include <string_view>

// The texts the plain C++ core writes in Russian, in the interface's language.
namespace stelovir {

// The message of a box that rejects a number: "Диапазон значений от 100 до 3000".
QString field_message(const NumberField& field);

// A reticle's or a target's name as its list shows it.
QString shown_entry(std::string_view name);

// The name of the entry of table (reticle_routines, target_routines) that
// the list shows as text; a text that shows none is a name typed, and is
// kept as it is.
template <typename Table> std::string entry_shown_as(const Table& table, const QString& text) {
    for (const auto& entry : table)
        if (text == shown_entry(entry.name))
            return std::string(entry.name);
    return text.toStdString();
}

// The data caption's words.
CaptionWords interface_caption_words();

} // namespace stelovir
