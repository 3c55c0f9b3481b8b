/*
 * Rewrites the date and the page size inside a finished PDF held in memory, then repairs the byte
 * offsets that those changes disturb. with_pdf_fields first collects the replacements as a list of
 * edits against the untouched input, then builds the output front to back: the body with the edits
 * applied, the cross-reference entries, the trailer and the table's own position. The same sorted
 * edit list drives both the copying and the offset arithmetic, so the two cannot disagree.
 * document_date supplies the date separately, from the environment or a constant.
 */
#include "cli/pdf_fields.h"

#include <QByteArrayView>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

namespace stelovir {

namespace {

// 2000-01-01 00:00:00 UTC: the day of a document whose date is not given.
constexpr std::time_t fixed_date = 946684800;

struct Edit {
    // Counted in the input document, not in the output, so one edit's position stays valid
    // whatever the edits before it do.
    qsizetype at;     // where the replaced bytes start
    qsizetype length; // how many are replaced
    QByteArray with;
};

QByteArray pdf_date(std::time_t date) {
    std::tm utc{};
    gmtime_r(&date, &utc);
    char text[80];
    // The constant above gives D:20000101000000Z. document_date keeps the year within four digits.
    std::snprintf(text, sizeof text, "D:%04d%02d%02d%02d%02d%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

QByteArray points(double value) {
    char text[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere: 249.75 becomes
    // 249.7500.
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr;
    return QByteArray(text, end - text);
}

// The edits that replace what lies between each opening and its closing.
void replace_all(const QByteArray& pdf, QByteArrayView opening, char closing,
                 const QByteArray& with, std::vector<Edit>& edits) {
    for (qsizetype at = pdf.indexOf(opening); at >= 0; at = pdf.indexOf(opening, at + 1)) {
        const qsizetype start = at + opening.size();
        const qsizetype end = pdf.indexOf(closing, start);
        // An opening that is never closed ends the search; the edits found so far are kept.
        if (end < 0)
            return;
        edits.push_back({.at = start, .length = end - start, .with = with});
    }
}

// How far bytes at offset move under the edits before it.
qsizetype shift(const std::vector<Edit>& edits, qsizetype offset) {
    qsizetype moved = 0;
    // An edit that turns 20 bytes into 23 adds 3 to any offset beyond its start; one that begins
    // exactly at the offset adds nothing.
    for (const Edit& edit : edits)
        if (edit.at < offset)
            moved += edit.with.size() - edit.length;
    return moved;
}

} // namespace

std::time_t document_date() {
    if (const char* given = std::getenv("SOURCE_DATE_EPOCH")) {
        long long seconds = 0;
        const std::string_view text(given);
        const auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text has to be one number: an empty text, trailing characters or a negative
        // value fall through to the fixed day.
        if (result.ec == std::errc() && result.ptr == text.data() + text.size() && seconds >= 0 &&
            seconds < 253402300800) // before the year 10000
            return static_cast<std::time_t>(seconds);
    }
    return fixed_date;
}

QByteArray with_pdf_fields(const QByteArray& pdf, std::time_t date,
                           std::optional<QSizeF> page_points) {
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("\nstartxref\n");
    if (xref < 0 || startxref < xref)
        return pdf;
    std::vector<Edit> edits;
    replace_all(pdf, "/CreationDate (", ')', pdf_date(date), edits);
    if (page_points)
        replace_all(pdf, "/MediaBox [", ']',
                    "0 0 " + points(page_points->width()) + ' ' + points(page_points->height()),
                    edits);
    // The copying below expects the edits to lie before the table, so matches after it are
    // dropped.
    std::erase_if(edits, [xref](const Edit& edit) { return edit.at > xref; });
    // The edits were gathered by kind, not by place; the copy loop needs rising positions, or the
    // stretch between two edits would get a negative length.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });

    QByteArray out;
    out.reserve(pdf.size() + 256);
    qsizetype from = 0;
    for (const Edit& edit : edits) {
        out += QByteArrayView(pdf).sliced(from, edit.at - from);
        out += edit.with;
        from = edit.at + edit.length;
    }
    // The table: "xref", "0 N", then N entries of twenty bytes.
    const qsizetype table = xref + 6;
    out += QByteArrayView(pdf).sliced(from, table - from);
    const qsizetype header_end = pdf.indexOf('\n', table);
    out += QByteArrayView(pdf).sliced(table, header_end + 1 - table);
    qsizetype entry = header_end + 1;
    // Byte 17 of an entry is its letter, n for an object in use and f for a free one. Anything
    // else there ends the table.
    while (entry + 20 <= startxref + 1 &&
           (pdf.at(entry + 17) == 'n' || pdf.at(entry + 17) == 'f')) {
        QByteArray line = pdf.mid(entry, 20);
        if (line.at(17) == 'n') {
            const qsizetype offset = line.left(10).toLongLong();
            char digits[16];
            // Ten padded digits keep the entry at twenty bytes: 0000000500 after a growth of 3
            // becomes 0000000503.
            std::snprintf(digits, sizeof digits, "%010lld",
                          static_cast<long long>(offset + shift(edits, offset)));
            line.replace(0, 10, digits);
        }
        out += line;
        entry += 20;
    }
    out += QByteArrayView(pdf).sliced(entry, startxref + 11 - entry);
    // The number after startxref is the table's own offset, which moves with the body too.
    const qsizetype number_end = pdf.indexOf('\n', startxref + 11);
    const qsizetype old_start = pdf.mid(startxref + 11, number_end - startxref - 11).toLongLong();
    out += QByteArray::number(old_start + shift(edits, old_start));
    out += QByteArrayView(pdf).sliced(number_end);
    return out;
}

} // namespace stelovir
