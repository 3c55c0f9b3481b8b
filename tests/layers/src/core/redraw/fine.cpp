#include "redraw/aim_mark.h"
#include "targets/trg_t34.h"
#include <string>
