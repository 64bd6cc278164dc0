/*
 * Decides which children a layout group arranges and lists them in child order.
 */
#include "engine/gui/layout/layout_group.h"

#include "engine/assets/describe.h"
#include "engine/gui/anchors_codec.h"

namespace engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("alignment", &LayoutGroup::alignment);
}

// IsLaidOutByParent asks this too, so a child left out here is laid out by the GuiSystem on its
// own instead of being missed.
bool LayoutGroup::TakesPart(const Object& child) {
    return child.IsActive() && child.GetComponent<RectTransform>() && !child.GetComponent<IgnoreLayout>();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < object().ChildCount(); ++i) {
        if (TakesPart(object().Child(i))) items.push_back(&RectTransform::Of(object().Child(i)));
    }
    return items;
}

}  // namespace engine
