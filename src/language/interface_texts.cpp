#include "language/interface_texts.h"

#include <QCoreApplication>

namespace stelovir {

QString field_message(const NumberField& field) {
    return QCoreApplication::translate("inputs", field.message);
}

QString shown_entry(std::string_view name) {
    const QByteArray source(name.data(), static_cast<qsizetype>(name.size()));
    return QCoreApplication::translate("lists", source.constData());
}

CaptionWords interface_caption_words() {
    std::array<std::string, 4> labels;
    std::array<std::string, 4> units;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = QCoreApplication::translate("caption", caption_labels[i]).toStdString();
        units[i] = QCoreApplication::translate("caption", caption_units[i]).toStdString();
    }
    return caption_words(labels, units);
}

} // namespace stelovir
