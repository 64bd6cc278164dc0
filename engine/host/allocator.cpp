#include "engine/host/allocator.h"

#include <malloc.h>

namespace engine {

void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * kMebibyte);
    mallopt(M_TOP_PAD, 64 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
}

}  // namespace engine
