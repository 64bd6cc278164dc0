#pragma once

namespace engine {

/// Call first thing in main(). A software renderer frees and takes back large blocks in every frame; left to itself,
/// the C library returns them to the system each time, and frames take up to 3.5 times as long.
void KeepFreedMemory();

}  // namespace engine
