/*
 * Looks up the core's texts in the installed translators; one without a translation comes back as
 * written.
 */
#include "language/interface_texts.h"

#include <QCoreApplication>

namespace stelovir {

QString field_message(const NumberField& field) {
    return QCoreApplication::translate("inputs", field.message);
}

QString shown_entry(std::string_view name) {
    // The copy adds the terminating null that translate needs and a view may lack.
    const QByteArray source(name.data(), static_cast<qsizetype>(name.size()));
    return QCoreApplication::translate("lists", source.constData());
}

CaptionWords interface_caption_words() {
    return caption_words([](const char* written) {
        return QCoreApplication::translate("caption", written).toStdString();
    });
}

} // namespace stelovir
