/*
 * Finds the object under a screen point by searching the canvases, and the children in each, from
 * last to first. HitTree hands the inherited state down by value, so that what a widget changes
 * reaches its own subtree but not its siblings.
 */
#include "engine/gui/pointer.h"

#include <ranges>

#include "engine/gui/canvas.h"
#include "engine/gui/clip_region.h"
#include "engine/gui/gui_system.h"

namespace engine {
namespace {

/// The reverse of the order of drawing.
Ref<Object> HitTree(Object& object, Inherited inherited, Vec2 point) {
    bool catches = false;
    Widget::ForEachOn(object, [&](const Widget& widget) {
        widget.Affect(inherited);
        catches |= widget.CatchesPointer();
    });
    // This drops the whole subtree. The object's own rectangle does not: children may stick out of
    // it, and are tried first.
    if (!inherited.catchesPointer || (inherited.clip && !inherited.clip->Contains(point))) return {};

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!object.Child(i).IsActive()) continue;
        if (const Ref<Object> hit = HitTree(object.Child(i), inherited, point)) return hit;
    }
    // Of() adds a rectangle where there is none, so it is asked only for objects that catch the
    // pointer.
    return catches && RectTransform::Of(object).ContainsScreenPoint(point) ? &object : nullptr;
}

}  // namespace

Ref<Object> HitTest(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>> canvases = Service<GuiSystem>().Canvases();
    for (const Ref<Canvas>& canvas : std::views::reverse(canvases)) {
        if (const Ref<Object> hit = HitTree(canvas->object(), {}, screenPoint)) return hit;
    }
    return {};
}

Ref<Object> ClickTargetAt(Vec2 screenPoint) {
    return PointerRouter::ClickTargetOf(HitTest(screenPoint));
}

bool IsPointerOverInterface() {
    return Service<GuiSystem>().Pointer().IsOverInterface();
}

}  // namespace engine
