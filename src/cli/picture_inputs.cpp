#include "cli/picture_inputs.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/number_format.h"
#include "cli/value_grid.h"
#include "inputs/input_fields.h"
#include "language/interface_texts.h"
#include "redraw/routine_table.h"
#include "surface/number_text.h"

#include <optional>

namespace stelovir {

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The short names of the reticles and the targets, in the lists' order.
constexpr std::array<std::string_view, reticle_routines.size()> reticle_short_names{
    "revi", "mk3", "mk8", "type89"};
constexpr std::array<std::string_view, target_routines.size()> target_short_names{"circle", "tank",
                                                                                  "carrier"};

// The list entry a name means: a short name or the entry itself, as written
// or as the interface's language shows it, in any case.
template <typename Table, std::size_t n>
std::optional<std::string> entry_named(const Table& table,
                                       const std::array<std::string_view, n>& short_names,
                                       const std::string& name) {
    const QString wanted = q(name).trimmed();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (wanted.compare(q(table[i].name), Qt::CaseInsensitive) == 0 ||
            wanted.compare(shown_entry(table[i].name), Qt::CaseInsensitive) == 0 ||
            wanted.compare(q(short_names[i]), Qt::CaseInsensitive) == 0)
            return std::string(table[i].name);
    return std::nullopt;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

struct Pasted {
    const GivenOption* option = nullptr;
    std::string text;
};

class InputReader {
public:
    InputReader(const Invocation& invocation, GridUse grids)
        : invocation_(invocation)
        , grids_(grids) {}

    std::variant<PictureInputs, QString> read() {
        if (auto error = read_number_box("height", texts_.drop_height, height_))
            return *error;
        if (auto error = read_number_box("angle", texts_.dive_angle, angle_))
            return *error;
        if (auto error = read_number_box("speed", texts_.plane_speed, speed_))
            return *error;
        if (const GivenOption* option = invocation_.find("target-speed")) {
            texts_.target_speed = option->value;
            target_speed_ = {option, option->value};
        }
        for (const auto read :
             {&InputReader::read_scale, &InputReader::read_reticle, &InputReader::read_target,
              &InputReader::read_errors, &InputReader::read_center})
            if (auto error = (this->*read)())
                return *error;

        std::variant<SightSetup, InputRejection> set = set_up(texts_);
        if (const auto* rejection = std::get_if<InputRejection>(&set))
            return cli_text::rejected_value(q(option_of(*rejection->field)), q(rejection->text),
                                            field_message(*rejection->field));
        PictureInputs inputs{
            .setup = std::get<SightSetup>(std::move(set)),
            .scale_percent = scale::label_percent(texts_.scale_bar.value_or(startup::sight_scale)),
            .error_numbers = {},
            .notes = {}};
        if (texts_.errors)
            for (std::size_t i = 0; i < 3; ++i)
                inputs.error_numbers[i] = box_number((*texts_.errors)[i]);
        note(inputs, height_, inputs.setup.controls.Text1);
        note(inputs, angle_, inputs.setup.controls.Text2);
        note(inputs, speed_, inputs.setup.controls.Text3);
        note(inputs, target_speed_, inputs.setup.controls.Text7);
        for (const Pasted& error : errors_)
            note(inputs, error, error.text);
        return inputs;
    }

private:
    // One value for a box with a scroll bar; a grid is the command's own.
    std::optional<QString> read_number_box(std::string_view key, std::optional<std::string>& text,
                                           Pasted& pasted) {
        for (const GivenOption* option : invocation_.all(key)) {
            if (grids_ == GridUse::table)
                return std::nullopt;
            if (is_grid_text(option->value)) {
                if (grids_ == GridUse::card_height && key == "height")
                    continue;
                return cli_text::grid_not_here(q(option->written), q(option->value),
                                               q(command_name(invocation_.command)));
            }
            if (text)
                return cli_text::repeated_option(q(option->written));
            text = option->value;
            pasted = {option, option->value};
        }
        return std::nullopt;
    }

    std::optional<QString> read_scale() {
        const GivenOption* option = invocation_.find("scale");
        if (option == nullptr)
            return std::nullopt;
        std::string value = option->value;
        if (!value.empty() && value.back() == '%')
            value.pop_back();
        const std::optional<long long> percent = plain_integer(value);
        const std::optional<int> bar = percent ? scale::bar_for_percent(*percent) : std::nullopt;
        if (!bar)
            return cli_text::bad_scale(q(option->value));
        texts_.scale_bar = *bar;
        return std::nullopt;
    }

    std::optional<QString> read_reticle() {
        const GivenOption* option = invocation_.find("reticle");
        if (option == nullptr)
            return std::nullopt;
        texts_.reticle = entry_named(reticle_routines, reticle_short_names, option->value);
        if (!texts_.reticle)
            return cli_text::bad_reticle(q(option->value));
        return std::nullopt;
    }

    std::optional<QString> read_target() {
        const GivenOption* option = invocation_.find("target");
        if (option == nullptr)
            return std::nullopt;
        texts_.target = entry_named(target_routines, target_short_names, option->value);
        if (!texts_.target)
            return cli_text::bad_target(q(option->value));
        return std::nullopt;
    }

    std::optional<QString> read_errors() {
        const GivenOption* option = invocation_.find("errors");
        if (option == nullptr)
            return std::nullopt;
        const std::vector<std::string> parts = split(option->value, ',');
        if (parts.size() != 3)
            return cli_text::bad_errors(q(option->value));
        texts_.errors = {parts[0], parts[1], parts[2]};
        for (const std::string& part : parts)
            errors_.push_back({option, part});
        return std::nullopt;
    }

    std::optional<QString> read_center() {
        const GivenOption* option = invocation_.find("center");
        if (option == nullptr)
            return std::nullopt;
        const std::vector<std::string> parts = split(option->value, ',');
        std::optional<long long> x;
        std::optional<long long> y;
        if (parts.size() == 2) {
            x = plain_integer(parts[0]);
            y = plain_integer(parts[1]);
        }
        constexpr long long reach = 10000;
        if (!x || !y || *x < -reach || *x > reach || *y < -reach || *y > reach)
            return cli_text::bad_center(q(option->value));
        texts_.center = {static_cast<int>(*x), static_cast<int>(*y)};
        return std::nullopt;
    }

    // The option a box's value came from, for its message.
    std::string option_of(const NumberField& field) const {
        if (&field == &fields::drop_height)
            return height_.option->written;
        if (&field == &fields::dive_angle)
            return angle_.option->written;
        if (&field == &fields::plane_speed)
            return speed_.option->written;
        return errors_.front().option->written;
    }

    // Says how the window takes a value it reads otherwise than it is
    // written: a text that is not one plain number, or a number its scroll
    // bar rounds.
    static void note(PictureInputs& inputs, const Pasted& pasted, const std::string& box) {
        if (pasted.option == nullptr)
            return;
        const QString option = q(pasted.option->written);
        if (!plain_number(pasted.text))
            inputs.notes.push_back(cli_text::read_as(option, q(pasted.text),
                                                     q(shortest_digits(read_number(pasted.text)))));
        else if (box != pasted.text)
            inputs.notes.push_back(cli_text::rounded_by_bar(option, q(pasted.text), q(box)));
    }

    const Invocation& invocation_;
    GridUse grids_;
    InputTexts texts_;
    Pasted height_;
    Pasted angle_;
    Pasted speed_;
    Pasted target_speed_;
    std::vector<Pasted> errors_;
};

} // namespace

double box_number(const std::string& text) {
    return read_number(text);
}

std::variant<PictureInputs, QString> read_picture_inputs(const Invocation& invocation,
                                                         GridUse grids) {
    return InputReader(invocation, grids).read();
}

std::optional<PictureInputs> take_picture_inputs(const Invocation& invocation, GridUse grids) {
    std::variant<PictureInputs, QString> read = read_picture_inputs(invocation, grids);
    if (const QString* error = std::get_if<QString>(&read)) {
        print_message(*error);
        return std::nullopt;
    }
    PictureInputs& inputs = std::get<PictureInputs>(read);
    for (const QString& note : inputs.notes)
        print_message(note);
    return std::move(inputs);
}

} // namespace stelovir
