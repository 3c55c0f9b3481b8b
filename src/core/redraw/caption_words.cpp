#include "redraw/caption_words.h"

namespace stelovir {

CaptionWords caption_words(ShownCaptionText shown) {
    std::array<std::string, 4> labels;
    std::array<std::string, 4> units;
    for (std::size_t i = 0; i < caption_labels.size(); ++i) {
        labels[i] = shown ? shown(caption_labels[i]) : std::string(caption_labels[i]);
        units[i] = shown ? shown(caption_units[i]) : std::string(caption_units[i]);
    }
    return caption_words(labels, units);
}

CaptionWords caption_words(const std::array<std::string, 4>& labels,
                           const std::array<std::string, 4>& units) {
    CaptionWords words;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        words.before[i] = ' ' + labels[i] + ' ';
        words.after[i] = ' ' + units[i];
    }
    return words;
}

} // namespace stelovir
