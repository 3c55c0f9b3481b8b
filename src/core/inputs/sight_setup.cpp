#include "inputs/sight_setup.h"

#include "inputs/form_model.h"

namespace stelovir {

std::variant<SightSetup, InputRejection> set_up(const InputTexts& inputs) {
    FormModel form = loaded_form();
    // A number pasted into its box; false when the box rejects it.
    const auto paste = [&form](Box box, const std::string& text) {
        return form.act(TextEdited{box, text}).first_message() == nullptr;
    };
    const auto rejected = [](Box box, const std::string& text) {
        return InputRejection{.field = number_field(box), .text = text};
    };

    if (inputs.scale_bar)
        form.act(BarMoved{Bar::HScroll1, *inputs.scale_bar});
    for (const auto& [box, text] :
         {std::pair(Box::Text1, &inputs.drop_height), std::pair(Box::Text2, &inputs.dive_angle),
          std::pair(Box::Text3, &inputs.plane_speed)})
        if (*text && !paste(box, **text))
            return rejected(box, **text);
    if (inputs.target_speed)
        form.act(TextEdited{Box::Text7, *inputs.target_speed});
    if (inputs.target) {
        form.act(BoxTicked{Check::Check2, true});
        form.act(EntryPicked{List::Combo2, *inputs.target});
    }
    if (inputs.errors) {
        form.act(BoxTicked{Check::Check1, true});
        for (const Box box : {Box::Text4, Box::Text5, Box::Text6}) {
            const std::string& text = (*inputs.errors)[index_of(box) - index_of(Box::Text4)];
            if (!paste(box, text))
                return rejected(box, text);
        }
    }
    if (inputs.center)
        form.act(CentrePlaced{inputs.center->first, inputs.center->second});
    if (inputs.reticle)
        form.act(EntryPicked{List::Combo1, *inputs.reticle});
    return SightSetup{.state = form.state(), .controls = form.control_view()};
}

} // namespace stelovir
