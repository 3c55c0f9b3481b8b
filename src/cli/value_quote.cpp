#include "cli/value_quote.h"

namespace stelovir {

QString quoted(std::string_view value) {
    // Only the head is decoded: a value of a million digits costs nothing.
    const std::string_view head = value.substr(0, quoted_length * 4 + 4);
    QString text = QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size()));
    if (text.size() <= quoted_length && head.size() == value.size())
        return text;
    qsizetype cut = quoted_length;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace stelovir
