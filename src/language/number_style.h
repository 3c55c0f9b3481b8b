#pragma once

#include "surface/number_style.h"

#include <QString>

namespace stelovir {

// The number style of the interface's language (see surface/number_style.h).
NumberStyle interface_number_style();

// A count in the interface's style: "1 000 000" in Russian.
QString count_text(long long count);

// A count with the word that goes with it, in the form the language takes
// for that count. The forms are the Russian source texts, each with %1 for
// the count and each translated whole in the context: one (1, 21, 101 ...),
// few (2 to 4, 22 to 24 ...) and many (0, 5 to 20, 25 ...). English takes
// the translation of one for the count 1 and that of many for any other.
QString counted(const char* context, long long count, const char* one, const char* few,
                const char* many);

// Which Russian form goes with a count: 0 one, 1 few, 2 many.
int russian_plural_form(long long count);

} // namespace stelovir
