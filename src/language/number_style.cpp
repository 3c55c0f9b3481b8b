#include "language/number_style.h"

#include "language/interface_language.h"

#include <QCoreApplication>

namespace stelovir {

NumberStyle interface_number_style() {
    const bool point = interface_locale().decimalPoint() == QLatin1String(".");
    return point ? decimal_point_style() : decimal_comma_style();
}

QString count_text(long long count) {
    return QString::fromStdString(interface_number_style().styled(std::to_string(count)));
}

int russian_plural_form(long long count) {
    const long long n = count < 0 ? -count : count;
    const long long last = n % 10;
    const long long last_two = n % 100;
    if (last == 1 && last_two != 11)
        return 0;
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14))
        return 1;
    return 2;
}

QString counted(const char* context, long long count, const char* one, const char* few,
                const char* many) {
    const bool english = interface_locale().language() == QLocale::English;
    const int form = english ? (count == 1 ? 0 : 2) : russian_plural_form(count);
    const char* source = form == 0 ? one : form == 1 ? few : many;
    return QCoreApplication::translate(context, source).arg(count_text(count));
}

} // namespace stelovir
