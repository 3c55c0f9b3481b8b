// The page's entry points into the core: plain C functions on a session the
// page creates once and hands back with every call.
#include "json_text.h"
#include "page_form.h"
#include "page_inputs.h"
#include "pixel_surface.h"
#include "surface/picture_size.h"

#include <emscripten/emscripten.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stelovir::web {

namespace {

struct PageSession {
    PageForm form;
    CaptionWords words = caption_words();
    std::string answer; // the last JSON answer, kept until the next call
    // The pictures of the last draw, kept for the next one of the same size.
    std::unique_ptr<PixelSurface> picture;
    std::unique_ptr<PixelSurface> overlay;
    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> overlay_rgba;
};

// A surface of the size, the one kept if it has that size.
PixelSurface& surface_of(std::unique_ptr<PixelSurface>& kept, const PictureSize& size,
                         double line_height_px) {
    if (!kept || kept->size() != size)
        kept = std::make_unique<PixelSurface>(size, line_height_px);
    kept->set_line_height(line_height_px);
    return *kept;
}

void to_rgba(const std::vector<std::uint32_t>& words, std::vector<std::uint8_t>& rgba) {
    rgba.resize(words.size() * 4);
    std::uint8_t* out = rgba.data();
    for (const std::uint32_t w : words) {
        *out++ = static_cast<std::uint8_t>(w >> 16);
        *out++ = static_cast<std::uint8_t>(w >> 8);
        *out++ = static_cast<std::uint8_t>(w);
        *out++ = 255;
    }
}

// The caption's words with each label and unit as written replaced by the
// page's own, spaced as the core spaces them.
CaptionWords page_caption_words(const std::vector<std::string>& shown) {
    CaptionWords words = caption_words();
    const auto replace = [](std::string& word, std::string_view written, const std::string& by) {
        const std::size_t at = word.find(written);
        if (at != std::string::npos)
            word.replace(at, written.size(), by);
    };
    for (std::size_t i = 0; i < caption_labels.size(); ++i) {
        replace(words.before[i], caption_labels[i], shown[i]);
        replace(words.after[i], caption_units[i], shown[caption_labels.size() + i]);
    }
    return words;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The controls the check boxes and the target list enable, by their ids on
// the page.
constexpr std::array<std::pair<Switchable, std::string_view>, 6> switchable_names{{
    {Switchable::Text4, "Text4"},
    {Switchable::Text5, "Text5"},
    {Switchable::Text6, "Text6"},
    {Switchable::Text7, "Text7"},
    {Switchable::Label10, "Label10"},
    {Switchable::Combo2, "Combo2"},
}};

// The controls as they stand, and what the last action did.
std::string describe(PageSession& s) {
    const PageForm& f = s.form;
    const ControlView controls = f.controls();
    std::string out = "{\"texts\":[";
    for (int box = 1; box <= 7; ++box)
        out += (box > 1 ? "," : "") + json_string(f.text(box));
    out += "],\"bars\":[" + std::to_string(f.bar(1)) + "," + std::to_string(f.bar(2)) + "," +
           std::to_string(f.bar(3)) + "]";
    out += ",\"scale\":" + std::to_string(f.scale_bar());
    out += ",\"scaleLabel\":" + json_string(f.scale_label());
    out += ",\"reticle\":" + json_string(controls.Combo1);
    out += ",\"target\":" + json_string(controls.Combo2);
    out += std::string(",\"errors\":") + (controls.Check1 ? "true" : "false");
    out += std::string(",\"marker\":") + (controls.Check2 ? "true" : "false");
    out += ",\"enabled\":{";
    for (std::size_t i = 0; i < switchable_names.size(); ++i)
        out += (i > 0 ? ",\"" : "\"") + std::string(switchable_names[i].second) +
               "\":" + (f.enabled(switchable_names[i].first) ? "true" : "false");
    out += "}";
    out +=
        ",\"center\":[" + std::to_string(f.center_x()) + "," + std::to_string(f.center_y()) + "]";
    out += std::string(",\"pictureChanged\":") + (f.picture_changed() ? "true" : "false");
    out += ",\"messages\":[";
    bool first = true;
    for (const InputMessage& m : s.form.take_messages()) {
        out += (first ? "" : ",") + std::string("{\"box\":") + json_string(m.box) +
               ",\"text\":" + json_string(m.text) + "}";
        first = false;
    }
    out += "]}";
    return out;
}

} // namespace

} // namespace stelovir::web

using stelovir::web::PageSession;

extern "C" {

EMSCRIPTEN_KEEPALIVE PageSession* page_create() {
    return new PageSession();
}

EMSCRIPTEN_KEEPALIVE void page_destroy(PageSession* session) {
    delete session;
}

// The caption's four labels and four units in the page's language, one a
// line.
EMSCRIPTEN_KEEPALIVE void page_set_words(PageSession* session, const char* words) {
    const std::vector<std::string> lines = stelovir::web::lines_of(words);
    if (lines.size() != stelovir::caption_labels.size() + stelovir::caption_units.size())
        return;
    session->words = stelovir::web::page_caption_words(lines);
}

// One user action: "text" (box a, text), "bar" (bar a to value b), "scale"
// (to a), "percent" (the scale whose label shows a per cent, if one does), "errors" and "marker"
// (ticked a), "reticle" and "target" (the entry's name as text), "move" (the centre button named by
// text: "up", "right", "left", "down", "recentre"), "centre" (at a, b), "refresh" (a full redraw).
// Answers the controls and the messages as JSON.
EMSCRIPTEN_KEEPALIVE const char* page_act(PageSession* session, const char* action, int a, int b,
                                          const char* text) {
    stelovir::web::PageForm& f = session->form;
    const std::string what = action;
    f.begin_action();
    if (what == "text")
        f.type_text(a, text);
    else if (what == "bar")
        f.move_bar(a, b);
    else if (what == "scale")
        f.move_scale(a);
    else if (what == "percent")
        f.show_percent(a);
    else if (what == "errors")
        f.tick_errors(a != 0);
    else if (what == "marker")
        f.tick_target(a != 0);
    else if (what == "reticle")
        f.pick_reticle(text);
    else if (what == "target")
        f.pick_target(text);
    else if (what == "move") {
        if (const auto move = stelovir::web::centre_move_named(text))
            f.move_centre(*move);
    } else if (what == "centre")
        f.place_centre(a, b);
    else if (what == "refresh")
        f.refresh();
    session->answer = stelovir::web::describe(*session);
    return session->answer.c_str();
}

// The controls as they stand, without an action.
EMSCRIPTEN_KEEPALIVE const char* page_state(PageSession* session) {
    session->answer = stelovir::web::describe(*session);
    return session->answer.c_str();
}

// Draws the picture as last shown at dpi dots per inch, the caption's lines
// line_height_px apart. Answers its size, where its RGBA pixels are, where
// the band drawn over the caption is (0 for none) and the caption's lines.
EMSCRIPTEN_KEEPALIVE const char* page_draw(PageSession* session, int dpi, double line_height_px) {
    const stelovir::PictureSize size = stelovir::picture_size_at_dpi(dpi);
    stelovir::web::PixelSurface& picture =
        stelovir::web::surface_of(session->picture, size, line_height_px);
    const bool band_over = session->form.band_over_caption();
    stelovir::web::PixelSurface* overlay =
        band_over ? &stelovir::web::surface_of(session->overlay, size, line_height_px) : nullptr;
    session->form.draw(picture, overlay, session->words);
    stelovir::web::to_rgba(picture.pixels(), session->rgba);
    if (band_over)
        stelovir::web::to_rgba(overlay->pixels(), session->overlay_rgba);
    std::string out =
        "{\"width\":" + std::to_string(size.width_px) +
        ",\"height\":" + std::to_string(size.height_px) +
        ",\"pixels\":" + std::to_string(reinterpret_cast<std::uintptr_t>(session->rgba.data())) +
        ",\"overlay\":" +
        std::to_string(band_over ? reinterpret_cast<std::uintptr_t>(session->overlay_rgba.data())
                                 : 0) +
        ",\"lines\":[";
    bool first = true;
    for (const stelovir::web::PrintedLine& line : picture.lines()) {
        out += (first ? "" : ",") + std::string("{\"x\":") + std::to_string(line.x) +
               ",\"y\":" + std::to_string(line.y) +
               ",\"text\":" + stelovir::web::json_string(line.text) + "}";
        first = false;
    }
    out += "]}";
    session->answer = out;
    return session->answer.c_str();
}

} // extern "C"
