#include "redraw/caption_words.h"

namespace stelovir {

CaptionWords caption_words(ShownCaptionText shown) {
    const auto text = [shown](const char* written) {
        return shown ? shown(written) : std::string(written);
    };
    CaptionWords words;
    for (std::size_t i = 0; i < caption_labels.size(); ++i) {
        words.before[i] = ' ' + text(caption_labels[i]) + ' ';
        words.after[i] = ' ' + text(caption_units[i]);
    }
    return words;
}

} // namespace stelovir
