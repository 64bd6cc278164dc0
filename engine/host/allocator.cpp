#include "engine/host/allocator.h"

#include <malloc.h>

#include "engine/scene/time.h"

namespace engine {

void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * kMebibyte);
    mallopt(M_TOP_PAD, 64 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
}

void ReturnLongFreedMemory() {
    constexpr int kFramesBetween = 2 * time::kFramesPerSecond;
    static int frames = 0;
    if (++frames < kFramesBetween) return;
    frames = 0;
    malloc_trim(0);
}

}  // namespace engine
