#include "cli/picture_inputs.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/number_format.h"
#include "cli/value_grid.h"
#include "cli/value_quote.h"
#include "inputs/form_catalogue.h"
#include "inputs/form_model.h"
#include "inputs/input_fields.h"
#include "language/interface_texts.h"
#include "redraw/routine_table.h"
#include "surface/number_text.h"

#include <QCoreApplication>

#include <optional>

namespace stelovir {

namespace {

QString q(std::string_view text) {
    return stelovir::quoted(text);
}

// The list entry a name means: its short name or the entry itself, as
// written or as the interface's language shows it, in any case.
template <typename Table>
std::optional<std::string> entry_named(const Table& table, const std::string& name) {
    const QString wanted = QString::fromStdString(name).trimmed();
    const auto same = [&wanted](std::string_view text) {
        return wanted.compare(QString::fromUtf8(text.data(), qsizetype(text.size())),
                              Qt::CaseInsensitive) == 0;
    };
    for (const auto& entry : table)
        if (same(entry.name) || same(entry.short_name) ||
            wanted.compare(shown_entry(entry.name), Qt::CaseInsensitive) == 0)
            return std::string(entry.name);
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

// One value pasted into a box, as written and as the box is given it.
struct Pasted {
    const GivenOption* option = nullptr;
    std::string written;
    WrittenValue value;
    Quantity quantity = Quantity::plain;
    std::string box_text; // the number in the box's unit, as pasted

    QString shown(std::optional<double> number = std::nullopt) const {
        return shown_with_unit(written, value, number, quantity);
    }
};

Pasted pasted_value(const GivenOption* option, const std::string& written, Quantity quantity) {
    Pasted pasted{.option = option,
                  .written = written,
                  .value = split_unit(written, quantity),
                  .quantity = quantity,
                  .box_text = {}};
    pasted.box_text = pasted.value.unit.empty()
                          ? written
                          : in_box_unit(pasted.value, *plain_number(pasted.value.number));
    return pasted;
}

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
            target_speed_ = pasted_value(option, option->value, Quantity::speed);
            texts_.target_speed = target_speed_.box_text;
        }
        for (const auto read :
             {&InputReader::read_scale, &InputReader::read_reticle, &InputReader::read_target,
              &InputReader::read_errors, &InputReader::read_center})
            if (auto error = (this->*read)())
                return *error;

        std::variant<SightSetup, InputRejection> set = set_up(texts_);
        if (const auto* rejection = std::get_if<InputRejection>(&set)) {
            const Pasted& pasted = pasted_for(*rejection->field);
            return QCoreApplication::translate("cli", "%1 %2: %3")
                .arg(q(pasted.option->written), pasted.shown(), field_message(*rejection->field));
        }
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
        for (std::size_t i = 0; i < errors_.size(); ++i)
            note(inputs, errors_[i], (*texts_.errors)[i]);
        return inputs;
    }

private:
    // One value for a box with a scroll bar; a grid is the command's own.
    std::optional<QString> read_number_box(std::string_view key, std::optional<std::string>& text,
                                           Pasted& pasted) {
        const std::vector<const GivenOption*> given = invocation_.all(key);
        for (const GivenOption* option : given) {
            if (is_grid_text(option->value)) {
                if (grids_ == GridUse::table || (grids_ == GridUse::card_height && key == "height"))
                    continue;
                return QCoreApplication::translate(
                           "cli", "%1 «%2»: команда %3 берёт одно значение, не сетку")
                    .arg(q(option->written), q(option->value),
                         QString::fromLatin1(command_name(invocation_.command)));
            }
            if (text)
                return cli_text::repeated_option(q(option->written),
                                                 static_cast<long long>(given.size()));
            pasted = pasted_value(option, option->value, quantity_of(key));
            text = pasted.box_text;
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
            return QCoreApplication::translate(
                       "cli", "--scale «%1»: масштаб прицела — от 5 до 200 % с шагом 5")
                .arg(q(option->value));
        texts_.scale_bar = *bar;
        return std::nullopt;
    }

    std::optional<QString> read_reticle() {
        const GivenOption* option = invocation_.find("reticle");
        if (option == nullptr)
            return std::nullopt;
        texts_.reticle = entry_named(reticle_routines, option->value);
        if (!texts_.reticle)
            return QCoreApplication::translate(
                       "cli", "--reticle «%1»: такого прицела нет; есть revi, mk3, mk8 "
                              "и type89 (Revi, MK3, MK8, «Тип 89»)")
                .arg(q(option->value));
        return std::nullopt;
    }

    std::optional<QString> read_target() {
        const GivenOption* option = invocation_.find("target");
        if (option == nullptr)
            return std::nullopt;
        texts_.target = entry_named(target_routines, option->value);
        if (!texts_.target)
            return QCoreApplication::translate("cli",
                                               "--target «%1»: такой цели нет; есть circle, tank и "
                                               "carrier («Круг», «Танк Т-34», «Авианосец Акаги»)")
                .arg(q(option->value));
        return std::nullopt;
    }

    std::optional<QString> read_errors() {
        const GivenOption* option = invocation_.find("errors");
        if (option == nullptr)
            return std::nullopt;
        const std::vector<std::string> parts = split(option->value, ',');
        if (parts.size() != 3)
            return QCoreApplication::translate(
                       "cli", "--errors «%1»: нужны три числа через запятую — "
                              "погрешности высоты, угла и скорости, например 50,5,50; "
                              "дробная часть пишется через точку")
                .arg(q(option->value));
        constexpr std::array<Quantity, 3> measures{Quantity::length, Quantity::plain,
                                                   Quantity::speed};
        for (std::size_t i = 0; i < 3; ++i)
            errors_.push_back(pasted_value(option, parts[i], measures[i]));
        texts_.errors = {errors_[0].box_text, errors_[1].box_text, errors_[2].box_text};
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
        constexpr long long reach = catalogue::centre_reach;
        if (!x || !y || *x < -reach || *x > reach || *y < -reach || *y > reach)
            return QCoreApplication::translate(
                       "cli", "--center «%1»: нужны два целых числа миллиметров через "
                              "запятую, от -10000 до 10000, например 44,43")
                .arg(q(option->value));
        texts_.center = {static_cast<int>(*x), static_cast<int>(*y)};
        return std::nullopt;
    }

    // The value a box's number came from, for its message.
    const Pasted& pasted_for(const NumberField& field) const {
        if (&field == &fields::drop_height)
            return height_;
        if (&field == &fields::dive_angle)
            return angle_;
        if (&field == &fields::plane_speed)
            return speed_;
        if (&field == &fields::err_height)
            return errors_[0];
        if (&field == &fields::err_angle)
            return errors_[1];
        return errors_[2];
    }

    // Says how the window takes a value it reads otherwise than it is
    // written: a text that is not one plain number, or a number its scroll
    // bar rounds. A number written otherwise but read the same ("1e3",
    // "1000.0") needs no note.
    static void note(PictureInputs& inputs, const Pasted& pasted, const std::string& box) {
        if (pasted.option == nullptr)
            return;
        const QString option = q(pasted.option->written);
        const NumberStyle style = interface_number_style();
        const double read = read_number(box);
        const QString number = QString::fromStdString(readable_shortest(read, style));
        const std::optional<double> written = plain_number(pasted.box_text);
        if (!written)
            inputs.notes.push_back(QCoreApplication::translate(
                                       "cli", "замечание: %1 %2 читается как %3, как в поле окна")
                                       .arg(option, pasted.shown(), number));
        else if (*written != read)
            inputs.notes.push_back(
                cli_text::rounded_by_bar(option, pasted.shown(*written), number));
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

BoxNumber paste_into_box(const NumberField& field, double number) {
    FormModel form = loaded_form();
    const Box box = box_of(field);
    const bool accepted =
        form.act(TextEdited{box, shortest_digits(number)}).first_message() == nullptr;
    return {.accepted = accepted, .number = read_number(form.controls().text(box))};
}

void set_box_numbers(SightState& state, std::optional<double> height_m,
                     std::optional<double> angle_deg, std::optional<double> speed_kmh) {
    if (height_m)
        state.drop_height = fields::drop_height.member(*height_m);
    if (angle_deg)
        state.dive_angle = fields::dive_angle.member(*angle_deg);
    if (speed_kmh)
        state.plane_speed = fields::plane_speed.member(*speed_kmh);
}

const NumberField& field_of(std::string_view key) {
    if (key == "angle")
        return fields::dive_angle;
    if (key == "speed")
        return fields::plane_speed;
    return fields::drop_height;
}

Quantity quantity_of(std::string_view key) {
    if (key == "height")
        return Quantity::length;
    if (key == "speed" || key == "target-speed")
        return Quantity::speed;
    return Quantity::plain;
}

QString shown_with_unit(const std::string& written, const WrittenValue& value,
                        std::optional<double> box_number, Quantity quantity) {
    if (value.unit.empty())
        return QCoreApplication::translate("cli", "«%1»").arg(stelovir::quoted(written));
    const double number = box_number ? *box_number : *plain_number(value.number) * value.factor;
    const OutputUnits metric = output_units(UnitSystem::metric);
    return QCoreApplication::translate("cli", "«%1» (%2\u00a0%3)")
        .arg(stelovir::quoted(written),
             QString::fromStdString(readable_shortest(number, interface_number_style())),
             quantity == Quantity::length ? metric.length_name() : metric.speed_name());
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
