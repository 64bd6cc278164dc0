/*
 * Replaces the global new and delete operators with ones built on malloc and free, and keeps a
 * running sum of the bytes behind the main thread's blocks. The new forms end in TakeOrThrow or
 * TakeAlignedOrThrow, which add a block's size, and the delete forms end in GiveBack, which
 * subtracts it. The two sides must measure a block in the same way, or the sum drifts. In an
 * AddressSanitizer build none of this is compiled and the sum reads 0.
 */
#include "tools/playtest/held_memory.h"

#include <malloc.h>
#include <pthread.h>

#include <cstdlib>
#include <new>

namespace playtest {
namespace {

std::int64_t held = 0;  // Touched by the main thread only.

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounts = false;
#else
constexpr bool kCounts = true;

bool OnMainThread() {
    static const pthread_t main = pthread_self();  // The first block is taken before any other thread starts.
    return pthread_equal(main, pthread_self()) != 0;
}

// Adds the size that the allocator really set aside, not the size asked for, because GiveBack can
// read the same figure again from the pointer alone. If a request for 20 bytes gets a block with
// 24 usable, 24 is added now and 24 subtracted later.
void* Taken(void* block) {
    if (block && OnMainThread()) held += static_cast<std::int64_t>(malloc_usable_size(block));
    return block;
}

void* TakeOrThrow(std::size_t size) {
    // malloc(0) may return null, which the next line would take for a failure, while new has to
    // return a real pointer even for size 0.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    return Taken(block);
}

void* TakeAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // C11 asks for a size that is a multiple of the alignment, so it is rounded up: 100 bytes
    // aligned to 64 become (100 + 63) / 64 * 64 = 128.
    void* block = std::aligned_alloc(align, (size + align - 1) / align * align);
    if (!block) throw std::bad_alloc();
    return Taken(block);
}

void GiveBack(void* block) noexcept {
    if (!block) return;
    // Has to come before free, after which the block's size can no longer be asked for.
    if (OnMainThread()) held -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}
#endif

}  // namespace

std::int64_t HeldByMainThread() {
    return kCounts ? held : 0;
}

}  // namespace playtest

#if !defined(__SANITIZE_ADDRESS__)
using playtest::GiveBack;
using playtest::TakeAlignedOrThrow;
using playtest::TakeOrThrow;

void* operator new(std::size_t size) {
    return TakeOrThrow(size);
}
void* operator new[](std::size_t size) {
    return TakeOrThrow(size);
}
// The exception must be caught here: if it left a noexcept function, the program would terminate.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return TakeOrThrow(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return TakeAlignedOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return TakeAlignedOrThrow(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return TakeAlignedOrThrow(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return operator new(size, alignment, std::nothrow);
}

void operator delete(void* block) noexcept {
    GiveBack(block);
}
void operator delete[](void* block) noexcept {
    GiveBack(block);
}
void operator delete(void* block, std::size_t) noexcept {
    GiveBack(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    GiveBack(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    GiveBack(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    GiveBack(block);
}
// The alignment is not needed, since free also takes blocks that came from aligned_alloc.
void operator delete(void* block, std::align_val_t) noexcept {
    GiveBack(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    GiveBack(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    GiveBack(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    GiveBack(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    GiveBack(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    GiveBack(block);
}
#endif
