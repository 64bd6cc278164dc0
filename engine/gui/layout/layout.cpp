/*
 * Applies an object's enabled group and fitter in a fixed order, and keeps rules registered with
 * the GuiSystem while they are enabled.
 */
#include "engine/gui/layout/layout.h"

#include "engine/gui/gui_system.h"
#include "engine/gui/layout/content_fitter.h"
#include "engine/gui/layout/layout_group.h"

namespace engine {
namespace {

template <class T>
T* FindEnabled(const Object& object) {
    T* component = object.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

void LayoutRule::OnEnabled() {
    Service<GuiSystem>().Add(*this);
}

void LayoutRule::OnDisabled() {
    Service<GuiSystem>().Remove(*this);
}

// Sizes come up from the children, then places go down to them.
void LayOut(Object& object) {
    LayoutGroup* group = FindEnabled<LayoutGroup>(object);
    if (group) group->SizeChildren();
    // Between the two steps, as it needs the children's sizes and the places depend on the
    // rectangle it sets.
    if (ContentFitter* fitter = FindEnabled<ContentFitter>(object)) fitter->Fit();
    if (group) group->PlaceChildren();
}

bool IsLaidOutByParent(const Object& object) {
    // A fitter alone on the parent does not count, since only a group reaches its children.
    return object.Parent() && FindEnabled<LayoutGroup>(*object.Parent()) && LayoutGroup::TakesPart(object);
}

}  // namespace engine
