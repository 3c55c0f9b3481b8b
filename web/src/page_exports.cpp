// The page's entry points into the core: plain C functions on a session the
// page creates once and hands back with every call.
#include "inputs/form_catalogue.h"
#include "inputs/input_fields.h"
#include "page_form.h"
#include "page_words.h"
#include "pixel_surface.h"
#include "readout_words.h"
#include "redraw/routine_table.h"
#include "surface/json_text.h"
#include "surface/picture_size.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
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
    ReadoutWords readout_words;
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

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Appends a list of texts as a JSON array.
template <typename Texts> void append_texts(std::string& out, const Texts& texts) {
    out += '[';
    bool first = true;
    for (const auto& text : texts) {
        out += (first ? "" : ",") + json_string(std::string(text));
        first = false;
    }
    out += ']';
}

template <typename Table> void append_entries(std::string& out, const Table& table) {
    out += '[';
    for (std::size_t i = 0; i < table.size(); ++i)
        out += (i > 0 ? ",{\"name\":" : "{\"name\":") + json_string(std::string(table[i].name)) +
               ",\"short\":" + json_string(std::string(table[i].short_name)) + "}";
    out += ']';
}

// What the controls show, and where the reticle centre is.
void append_controls(std::string& out, const FormModel& form) {
    const FormControls& c = form.controls();
    out += "\"texts\":";
    append_texts(out, c.texts);
    out += ",\"bars\":[" + std::to_string(c.bar(Bar::VScroll1)) + "," +
           std::to_string(c.bar(Bar::VScroll2)) + "," + std::to_string(c.bar(Bar::VScroll3)) + "]";
    out += ",\"scale\":" + std::to_string(c.bar(Bar::HScroll1));
    out += ",\"scaleLabel\":" + json_string(c.label8);
    out += ",\"reticle\":" + json_string(c.list(List::Combo1));
    out += ",\"target\":" + json_string(c.list(List::Combo2));
    out += std::string(",\"errors\":") + (c.ticked(Check::Check1) ? "true" : "false");
    out += std::string(",\"marker\":") + (c.ticked(Check::Check2) ? "true" : "false");
    out += ",\"enabled\":{";
    for (std::size_t i = 0; i < switchable_count; ++i)
        out += (i > 0 ? ",\"" : "\"") +
               std::string(catalogue::control_name(static_cast<Switchable>(i))) +
               "\":" + (c.enabled[i] ? "true" : "false");
    out += "}";
    out += ",\"center\":[" + std::to_string(form.state().center_x) + "," +
           std::to_string(form.state().center_y) + "]";
}

// The controls as they stand, and what the last action did.
std::string describe(const PageSession& s) {
    const PageForm& f = s.form;
    std::string out = "{";
    append_controls(out, f.form());
    out += std::string(",\"pictureChanged\":") + (f.picture_changed() ? "true" : "false");
    out += ",\"messages\":[";
    bool first = true;
    for (const NumberField* field : f.messages()) {
        out += (first ? "" : ",") + std::string("{\"box\":") +
               json_string(std::string(catalogue::control_name(box_of(*field)))) +
               ",\"text\":" + json_string(field->message) + "}";
        first = false;
    }
    out += "]}";
    return out;
}

// The form's facts the page shows: the picture's size in pixels at 96 dots
// per inch, the lists' entries, the caption's words as written, the controls
// as Load leaves them, the ranges a link may name and those of the three
// main inputs' bars, the names of the controls that are enabled and
// disabled, and the page's own texts as written.
std::string catalogue_json() {
    std::string out = "{\"picture\":[" + std::to_string(sight_width_px) + "," +
                      std::to_string(sight_height_px) + "],\"reticles\":";
    append_entries(out, reticle_routines);
    out += ",\"targets\":";
    append_entries(out, target_routines);
    out += ",\"caption\":{\"labels\":";
    append_texts(out, caption_labels);
    out += ",\"units\":";
    append_texts(out, caption_units);
    out += "},\"startup\":{";
    append_controls(out, loaded_form());
    out += "},\"ranges\":{\"dpi\":[" + std::to_string(catalogue::lowest_dpi) + "," +
           std::to_string(catalogue::highest_dpi) +
           "],\"centre\":" + std::to_string(catalogue::centre_reach) + ",\"scale\":[" +
           std::to_string(scale::bar_minimum) + "," + std::to_string(scale::bar_maximum) + "]";
    out += ",\"bars\":[";
    for (const NumberField* field :
         {&fields::drop_height, &fields::dive_angle, &fields::plane_speed})
        out += (field != &fields::drop_height ? ",[" : "[") + std::to_string(field->bar_minimum) +
               "," + std::to_string(field->bar_maximum) + "]";
    out += "]}";
    out += ",\"switchable\":[";
    for (std::size_t i = 0; i < switchable_count; ++i)
        out += (i > 0 ? ",\"" : "\"") +
               std::string(catalogue::control_name(static_cast<Switchable>(i))) + "\"";
    out += "]";
    out += ",\"words\":{";
    for (std::size_t i = 0; i < page_words.size(); ++i)
        out += (i > 0 ? "," : "") + json_string(std::string(page_words[i].key)) + ":" +
               json_string(page_words[i].text);
    out += "}}";
    return out;
}

// The action an answer of the page names, if it names one: "text" (box a,
// text), "bar" (bar a to value b), "scale" (to a), "percent" (the scale
// whose label shows a per cent), "errors" and "marker" (ticked a), "reticle"
// and "target" (the entry's name as text), "move" (the centre button named
// by text: "up", "right", "left", "down", "recentre"), "centre" (at a, b).
std::optional<FormAction> action_named(std::string_view what, int a, int b, const char* text) {
    if (what == "text" && a >= 1 && a <= static_cast<int>(box_count))
        return TextEdited{static_cast<Box>(a - 1), text};
    if (what == "bar" && a >= 1 && a <= 3)
        return BarMoved{static_cast<Bar>(a - 1), b};
    if (what == "scale")
        return BarMoved{Bar::HScroll1, a};
    if (what == "percent") {
        if (const std::optional<int> bar = scale::bar_for_percent(a))
            return BarMoved{Bar::HScroll1, *bar};
        return std::nullopt;
    }
    if (what == "errors" || what == "marker")
        return BoxTicked{what == "errors" ? Check::Check1 : Check::Check2, a != 0};
    if (what == "reticle" || what == "target")
        return EntryPicked{what == "reticle" ? List::Combo1 : List::Combo2, text};
    if (what == "move") {
        static constexpr std::array<std::pair<std::string_view, Button>, 5> buttons{{
            {"up", Button::Command5},
            {"right", Button::Command6},
            {"left", Button::Command7},
            {"down", Button::Command8},
            {"recentre", Button::Command9},
        }};
        for (const auto& [named, button] : buttons)
            if (named == text)
                return ButtonClicked{button};
        return std::nullopt;
    }
    if (what == "centre")
        return CentrePlaced{a, b};
    return std::nullopt;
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

// The form's facts, as JSON (see catalogue_json), in memory the caller frees.
EMSCRIPTEN_KEEPALIVE char* page_catalogue() {
    const std::string json = stelovir::web::catalogue_json();
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}

// The caption's four labels and four units in the page's language, one a
// line.
EMSCRIPTEN_KEEPALIVE void page_set_words(PageSession* session, const char* words) {
    const std::vector<std::string> lines = stelovir::web::lines_of(words);
    if (lines.size() != stelovir::caption_labels.size() + stelovir::caption_units.size())
        return;
    std::array<std::string, 4> labels;
    std::array<std::string, 4> units;
    std::copy_n(lines.begin(), 4, labels.begin());
    std::copy_n(lines.begin() + 4, 4, units.begin());
    session->words = stelovir::caption_words(labels, units);
}

// The solution readout's sentences in the page's language (see
// ReadoutWords::set) and its decimal sign, '.' or ','.
EMSCRIPTEN_KEEPALIVE void page_set_readout(PageSession* session, const char* sentences,
                                           const char* decimal_sign) {
    session->readout_words.set(sentences, decimal_sign[0]);
}

// The solution of the picture as last drawn, its lines as JSON.
EMSCRIPTEN_KEEPALIVE const char* page_readout(PageSession* session) {
    session->answer.clear();
    stelovir::web::append_texts(session->answer,
                                session->form.readout(session->readout_words.style()));
    return session->answer.c_str();
}

// One user action, see action_named, or "refresh" (a full redraw). Answers
// the controls and the messages as JSON.
EMSCRIPTEN_KEEPALIVE const char* page_act(PageSession* session, const char* action, int a, int b,
                                          const char* text) {
    stelovir::web::PageForm& f = session->form;
    const std::string_view what = action;
    f.begin_action();
    if (what == "refresh")
        f.refresh();
    else if (const auto named = stelovir::web::action_named(what, a, b, text))
        f.act(*named);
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
               ",\"text\":" + stelovir::json_string(line.text) + "}";
        first = false;
    }
    out += "]}";
    session->answer = out;
    return session->answer.c_str();
}

} // extern "C"
