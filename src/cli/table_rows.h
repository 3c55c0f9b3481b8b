#pragma once

#include "cli/box_rules.h"
#include "cli/invocation.h"
#include "cli/picture_inputs.h"
#include "cli/solution_rows.h"
#include "cli/value_grid.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace stelovir {

// One input's values in a table: the grid's values as the box takes each
// (see paste_into_box), worked out as the rows first reach them.
class TableAxis {
public:
    TableAxis(GridBox box, const ValueGrid& grid);

    std::int64_t count() const { return grid_.count; }
    // The number the box holds for the i-th value and the member it stores,
    // for i in order or any i already reached.
    const PastedNumber& taken(std::int64_t i);

    // The first value the box takes otherwise than written and whether there
    // is another; nothing when it takes every value as written. Looks no
    // further than it must.
    struct Rounded {
        std::int64_t index;
        double taken;
        bool more;
    };
    std::optional<Rounded> first_rounded();

    // Tells, on standard error, of the values the box takes otherwise than
    // written, as solve tells of one value: the first, and that there are
    // more.
    void note_rounded(const GivenOption& option);

private:
    GridBox box_;
    ValueGrid grid_;
    std::vector<PastedNumber> taken_;
};

// A table row: the inputs with the solution, and the error band's sight
// offsets when the band is on.
struct TableRow {
    SolutionRow row;
    std::optional<ErrorBand> band;
};

// The rows of a table in order, heights outermost, speeds innermost, each
// solved from the picture's other inputs as it is asked for.
class TableRows {
public:
    TableRows(const PictureInputs& inputs, std::array<TableAxis, 3> axes);

    std::int64_t count() const;
    bool band() const { return band_; }
    // The next row; nothing after the last.
    std::optional<TableRow> next();

private:
    SightState state_;
    bool band_;
    std::array<TableAxis, 3> axes_;
    std::array<std::int64_t, 3> at_{};
    bool done_ = false;
};

} // namespace stelovir
