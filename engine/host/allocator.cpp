#include "engine/host/allocator.h"

#include <malloc.h>

#include "engine/scene/time.h"

namespace engine {

void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * kMebibyte);
    mallopt(M_TOP_PAD, 64 * kMebibyte);
    // Blocks of a mebibyte and more that the heap has no room for are mapped on their own, and go back to the system
    // as soon as they are freed rather than at the next trim: a photo, its smoothing and the pictures read back come
    // and go within a second. Over sixteen drawn levels the peak was 3 to 10 MB lower than with 32 MB here (three
    // trials side by side), and the frames took as long.
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
}

void ReturnLongFreedMemory() {
    constexpr int kFramesBetween = 2 * time::kFramesPerSecond;
    static int frames = 0;
    if (++frames < kFramesBetween) return;
    frames = 0;
    malloc_trim(0);
}

}  // namespace engine
