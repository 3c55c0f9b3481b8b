#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace stelovir {

// How the interface's texts for reading (readouts, cards, Markdown tables,
// messages) write a number: the language's decimal sign, and a whole part of
// five digits or more grouped in threes, by a no-break space in Russian and
// a comma in English ("1239,5", "12 345,5"; "1239.5", "12,345.5"). A zero is
// never written with a minus.
struct NumberStyle {
    char decimal_sign = ',';
    std::string group_separator = "\u00a0";

    // Plain digits as this style writes them: "-1234567.5" becomes
    // "-1 234 567,5". A text that is not plain digits is kept as it is.
    std::string styled(std::string_view plain) const;
    // The same, appended to out.
    void append_styled(std::string& out, std::string_view plain) const;
};

// The style of the interface's language.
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
