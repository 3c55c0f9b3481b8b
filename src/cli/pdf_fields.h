#pragma once

#include <QByteArray>
#include <QSizeF>

#include <ctime>
#include <optional>

namespace stelovir {

// The moment a document's creation date records: SOURCE_DATE_EPOCH when
// the environment gives one (seconds since 1970, UTC), else a fixed day,
// so that the same inputs always give the same bytes.
std::time_t document_date();

// A PDF document as the toolkit writes it, with its creation date set to
// date (UTC) and, when page_points is given, every page's media box that
// size in points exactly; the cross-reference table follows the moved
// bytes. A document of another form is returned as it is.
QByteArray with_pdf_fields(const QByteArray& pdf, std::time_t date,
                           std::optional<QSizeF> page_points);

} // namespace stelovir
