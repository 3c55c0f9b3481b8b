#include "cli/picture_inputs.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/number_format.h"
#include "cli/value_grid.h"
#include "cli/value_quote.h"
#include "inputs/form_catalogue.h"
#include "inputs/input_fields.h"
#include "inputs/number_field.h"
#include "language/interface_texts.h"
#include "redraw/routine_table.h"
#include "surface/number_text.h"

#include <QCoreApplication>

#include <cmath>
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

// What a length or a speed option's value measures.
Quantity quantity_of(std::string_view key) {
    if (key == "height")
        return Quantity::length;
    if (key == "speed" || key == "target-speed")
        return Quantity::speed;
    return Quantity::plain;
}

// One value pasted into a box, as written and as the box is given it.
struct Pasted {
    const GivenOption* option = nullptr;
    std::string written;
    std::optional<double> converted; // with a unit: the value in the box's unit
    Quantity quantity = Quantity::plain;
    std::string box_text; // the text pasted into the box

    QString shown() const {
        return converted ? shown_with_unit(written, *converted, quantity)
                         : shown_as_written(written);
    }
};

// A value as its box is given it, or why it cannot be: letters after its
// number that are no unit of what it measures.
std::variant<Pasted, QString> pasted_value(const GivenOption* option, const std::string& written,
                                           Quantity quantity) {
    std::variant<WrittenNumber, QString> read = read_written_number(written, quantity);
    if (const QString* problem = std::get_if<QString>(&read))
        return QCoreApplication::translate("cli", "%1 «%2»: %3")
            .arg(q(option->written), q(option->value), *problem);
    Pasted pasted{.option = option,
                  .written = written,
                  .converted = {},
                  .quantity = quantity,
                  .box_text = written};
    if (const auto* with_unit = std::get_if<UnitNumber>(&std::get<WrittenNumber>(read))) {
        pasted.converted = in_box_unit(*with_unit).value();
        // An infinity has no digits; the box reads the text the way it reads
        // any number too large.
        pasted.box_text = std::isfinite(*pasted.converted) ? shortest_digits(*pasted.converted)
                                                           : in_box_unit(*with_unit).text();
    }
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
        if (auto error = read_target_speed())
            return *error;
        for (const auto read :
             {&InputReader::read_scale, &InputReader::read_reticle, &InputReader::read_target,
              &InputReader::read_errors, &InputReader::read_center})
            if (auto error = (this->*read)())
                return *error;

        std::variant<SightSetup, InputRejection> set = set_up(texts_);
        if (const auto* rejection = std::get_if<InputRejection>(&set)) {
            const Pasted& pasted = pasted_for(rejection->field->sets);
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
            std::variant<Pasted, QString> read =
                pasted_value(option, option->value, quantity_of(key));
            if (const QString* problem = std::get_if<QString>(&read))
                return *problem;
            pasted = std::get<Pasted>(std::move(read));
            text = pasted.box_text;
        }
        return std::nullopt;
    }

    // The target speed: any number, as its box takes any, but one a card or
    // a readout can write, not an infinity.
    std::optional<QString> read_target_speed() {
        const GivenOption* option = invocation_.find("target-speed");
        if (option == nullptr)
            return std::nullopt;
        std::variant<Pasted, QString> read = pasted_value(option, option->value, Quantity::speed);
        if (const QString* problem = std::get_if<QString>(&read))
            return *problem;
        target_speed_ = std::get<Pasted>(std::move(read));
        if (!std::isfinite(read_number(target_speed_.box_text)))
            return QCoreApplication::translate("cli", "%1 %2: число слишком велико")
                .arg(q(option->written), target_speed_.shown());
        texts_.target_speed = target_speed_.box_text;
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
        for (std::size_t i = 0; i < 3; ++i) {
            std::variant<Pasted, QString> read = pasted_value(option, parts[i], measures[i]);
            if (const QString* problem = std::get_if<QString>(&read))
                return *problem;
            errors_.push_back(std::get<Pasted>(std::move(read)));
        }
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
    const Pasted& pasted_for(BoxMember member) const {
        switch (member) {
        case BoxMember::drop_height:
            return height_;
        case BoxMember::dive_angle:
            return angle_;
        case BoxMember::plane_speed:
            return speed_;
        case BoxMember::err_height:
            return errors_[0];
        case BoxMember::err_angle:
            return errors_[1];
        case BoxMember::err_speed:
            break;
        }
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
            inputs.notes.push_back(cli_text::rounded_by_bar(option, pasted.shown(), number));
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

QString shown_as_written(const std::string& written) {
    return QCoreApplication::translate("cli", "«%1»").arg(stelovir::quoted(written));
}

QString shown_with_unit(const std::string& written, double box_value, Quantity quantity) {
    if (!std::isfinite(box_value))
        return shown_as_written(written); // too large for any unit
    const OutputUnits metric = output_units(UnitSystem::metric);
    return QCoreApplication::translate("cli", "«%1» (%2\u00a0%3)")
        .arg(stelovir::quoted(written),
             QString::fromStdString(readable_shortest(box_value, interface_number_style())),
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
