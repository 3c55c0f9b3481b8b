#include "inputs/centre_moves.h"

namespace stelovir {

namespace {
constexpr int pan_step = 10; // mm
} // namespace

Centre centre_moved(CentreMove move, Centre centre) {
    switch (move) {
    case CentreMove::up:
        return {centre.x, centre.y + pan_step};
    case CentreMove::down:
        return {centre.x, centre.y - pan_step};
    case CentreMove::left:
        return {centre.x + pan_step, centre.y};
    case CentreMove::right:
        return {centre.x - pan_step, centre.y};
    case CentreMove::recentre:
        break;
    }
    return {recentre_x, recentre_y};
}

} // namespace stelovir
