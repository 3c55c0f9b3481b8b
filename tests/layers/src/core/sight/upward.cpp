#include "redraw/sight_draw.h"
#include "surface/surface.h"
