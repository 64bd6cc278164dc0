#pragma once

#include "engine/gui/rect_transform.h"
#include "engine/scene/object.h"

namespace engine {

class ClipRegion;

/// What an object of the interface takes over from those above it.
struct Inherited {
    Mat4 nudge;  ///< Moves the picture on the screen, but not what can be pressed.
    float alpha = 1;
    float greyness = 0;
    bool catchesPointer = true;
    const ClipRegion* clip = nullptr;
};

/// A component that takes part in drawing or hitting the interface.
class Widget : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(object()); }

    /// Changes what its own object and all below it inherit.
    virtual void Affect(Inherited&) const {}
    /// Whether a press inside its rectangle stops here.
    virtual bool CatchesPointer() const { return false; }

    /// Calls `visit` with each enabled widget of `object`.
    template <class Visit>
    static void ForEachOn(const Object& object, Visit&& visit) {
        // By index, as a widget may add the object's RectTransform.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            auto* widget = dynamic_cast<Widget*>(object.Components()[i].get());
            if (widget && widget->IsEnabled()) visit(*widget);
        }
    }

protected:
    void OnCreated() override { rectTransform(); }
};

}  // namespace engine
