#pragma once

#include "reticles/sight_mk3.h"
