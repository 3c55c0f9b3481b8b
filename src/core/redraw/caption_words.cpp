#include "redraw/caption_words.h"

namespace stelovir {

CaptionWords caption_words(const std::array<std::string, 4>& labels,
                           const std::array<std::string, 4>& units) {
    CaptionWords words;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        words.before[i] = ' ' + labels[i] + ' ';
        words.after[i] = ' ' + units[i];
    }
    return words;
}

const CaptionWords& written_caption_words() {
    static const CaptionWords words =
        caption_words({caption_labels[0], caption_labels[1], caption_labels[2], caption_labels[3]},
                      {caption_units[0], caption_units[1], caption_units[2], caption_units[3]});
    return words;
}

} // namespace stelovir
