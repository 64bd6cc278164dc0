/*
 * Takes one snapshot of the process heap and of the engine's live counters, as a record with a key
 * for each figure.
 */
#include "tools/playtest/census.h"

#include <malloc.h>

#include "engine/base/event.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "tools/playtest/held_memory.h"

namespace playtest {

engine::Data Census() {
    const struct mallinfo2 heap = mallinfo2();
    engine::Data counts = engine::Data::Record();
    // Large blocks that malloc maps separately are counted only in `hblkhd`, so both are added.
    // The shift rounds down to whole megabytes: 3.9 is reported as 3.
    counts.Set("heapMb", static_cast<int>((heap.uordblks + heap.hblkhd) >> 20));
    counts.Set("heldKb", static_cast<int>(HeldByMainThread() >> 10));
    counts.Set("objectsAndComponents", engine::Tracked::Count());
    counts.Set("materials", engine::Counted<engine::Material>::LiveCount());
    counts.Set("textures", engine::Counted<engine::Texture>::LiveCount());
    counts.Set("meshes", engine::Counted<engine::Mesh>::LiveCount());
    counts.Set("subscriptions", engine::Counted<engine::AnySubscription>::LiveCount());
    return counts;
}

}  // namespace playtest
