/*
 * Places children one after another along one axis and aligns them on the other. `along` and
 * `across` are axis indices, 0 for x and 1 for y, so the same code serves rows and columns.
 * Stretching happens while sizing, spreading while placing.
 */
#include "engine/gui/layout/line_layout.h"

#include "engine/assets/describe.h"

namespace engine {

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("spacing", &LineLayout::spacing);
    schema.Field("spreads", &LineLayout::spreads);
    schema.Field("stretches", &LineLayout::stretches);
}

void LineLayout::SizeChildren() {
    const float breadth = Room().Size()[across];
    for (RectTransform* item : Items()) {
        if (stretches) {
            // Set before LayOut, so that the child's own content is arranged at the new breadth.
            Vec2 size = item->Size();
            size[across] = breadth;
            item->SetSize(size);
        }
        LayOut(item->object());
    }
}

void LineLayout::PlaceChildren() {
    std::vector<RectTransform*> items = Items();
    if (along == 1) std::ranges::reverse(items);  // y runs upwards.

    const Rect room = Room();
    const float slack = (room.Size() - SizeOf(items))[along];
    // A single item has no gap to widen, and would make the divisor below zero.
    const bool isSpread = spreads && items.size() > 1;
    // In a room of 300, three items of 60 with spacing 10 leave a slack of 100. Spread, the gap is
    // 60; otherwise centred items start 50 in.
    const float gap = spacing + (isSpread ? slack / (items.size() - 1) : 0);
    float next = room.Min()[along] + (isSpread ? 0 : slack * Alignment()[along]);
    for (RectTransform* item : items) {
        // Only the position across is kept from this.
        Rect place = Align(item->Size(), room, Alignment());
        (along == 0 ? place.x : place.y) = next;
        item->Occupy(place);
        next += place.Size()[along] + gap;
    }
}

Vec2 LineLayout::SizeOf(const std::vector<RectTransform*>& items) const {
    Vec2 size;
    for (const RectTransform* item : items) {
        size[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
        size[across] = std::max(size[across], item->Size()[across]);
    }
    return size;
}

}  // namespace engine
