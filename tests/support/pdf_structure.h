#pragma once

#include <QByteArray>
#include <QString>

namespace stelovir::testing {

// Whether a PDF file's cross-reference table is sound, which readers such
// as poppler do not check (they rebuild a broken table in silence): startxref
// gives the offset of "xref", and every entry in use gives the offset of its
// own object, "N 0 obj". Returns what is wrong, empty when nothing is.
inline QString cross_reference_problem(const QByteArray& pdf) {
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return QStringLiteral("no startxref");
    const QByteArray offset_line = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed();
    bool read = false;
    const qsizetype table = offset_line.toLongLong(&read);
    if (!read || table < 0 || !pdf.mid(table).startsWith("xref"))
        return QStringLiteral("startxref %1 does not point at xref").arg(QString(offset_line));
    // "xref", then "0 N", then N entries "oooooooooo ggggg n" of twenty bytes.
    const qsizetype header = pdf.indexOf('\n', table) + 1;
    const qsizetype entries = pdf.indexOf('\n', header) + 1;
    const QList<QByteArray> counts = pdf.mid(header, entries - header).trimmed().split(' ');
    const long long first = counts.value(0).toLongLong();
    const long long count = counts.value(1).toLongLong();
    if (count < 2)
        return QStringLiteral("a table of %1 entries").arg(count);
    for (long long i = 0; i < count; ++i) {
        const QByteArray entry = pdf.mid(entries + 20 * i, 20);
        if (entry.size() != 20 || (entry[17] != 'n' && entry[17] != 'f'))
            return QStringLiteral("entry %1 is malformed: %2").arg(i).arg(QString(entry));
        if (entry[17] == 'f')
            continue;
        const qsizetype at = entry.left(10).toLongLong();
        const QByteArray object = QByteArray::number(first + i) + " 0 obj";
        // At its offset, and not in the middle of a longer number.
        if (!pdf.mid(at).startsWith(object) || (at > 0 && pdf[at - 1] >= '0' && pdf[at - 1] <= '9'))
            return QStringLiteral("entry %1 points at %2, not at \"%3\"")
                .arg(first + i)
                .arg(QString(pdf.mid(at, 12).toPercentEncoding(" ")), QString(object));
    }
    return {};
}

} // namespace stelovir::testing
