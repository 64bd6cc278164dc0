#pragma once

#include "engine/data/data.h"

namespace playtest {

/// How many of everything that could leak there are now, and the memory in use.
engine::Data Census();

}  // namespace playtest
