#pragma once

#include "engine/data/data.h"

namespace playtest {

/// How many of everything that could leak there are now, the memory that the game holds, and the heap in use.
engine::Data Census();

}  // namespace playtest
