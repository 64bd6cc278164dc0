#pragma once

#include <cstdint>

namespace playtest {

/// The bytes that the main thread has taken with `new` and not yet given back. The game runs on that thread alone;
/// the drivers' threads, whose work runs ahead or falls behind as the machine is loaded, are left out, and so are the
/// blocks that C code takes with malloc. 0 where a sanitizer keeps `new` for itself.
std::int64_t HeldByMainThread();

}  // namespace playtest
