/*
 * Gives each Tracked a slot in a shared table and a copy of that slot's generation; a Ref holds
 * both numbers and reads as empty once the generations differ.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <string>

namespace engine {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].target = this;
    generation = slots[index].generation;
}

Tracked::~Tracked() {
    Untrack();
}

int Tracked::Count() {
    return static_cast<int>(slots.size() - freeSlots.size());
}

void Tracked::Untrack() {
    // Zero means the slot was already returned, so the destructor does nothing after an early
    // call.
    if (generation == 0) return;
    // Going from generation 1 to 2, say, empties every Ref that holds 1, even once a newcomer
    // takes the slot.
    slots[index] = {nullptr, generation + 1};
    freeSlots.push_back(index);
    generation = 0;
}

void Tracked::ThrowEmpty(std::string_view type) {
    throw std::logic_error("used an empty reference to " + std::string(type));
}

}  // namespace engine
