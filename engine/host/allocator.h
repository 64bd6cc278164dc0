#pragma once

namespace engine {

/// Call first thing in main(). A software renderer frees and takes back large blocks in every frame; left to itself,
/// the C library returns them to the system each time, and frames take up to 3.5 times as long. Large blocks that
/// the heap has no room for are the exception: they go back at once.
void KeepFreedMemory();

/// Call once a frame. Every two seconds of frames, hands back to the system the pages that have stayed free in the
/// middle of the heap, which KeepFreedMemory would otherwise keep for ever: about 30 MB over a few levels. What is
/// freed between two calls still counts as the process's memory, so they come often: with one every ten seconds,
/// sixteen levels played without drawing peaked some 13 MB higher.
void ReturnLongFreedMemory();

}  // namespace engine
