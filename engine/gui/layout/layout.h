#pragma once

#include "engine/gui/widget.h"

namespace engine {

/// For a component whose content has a size of its own, which a ContentFitter on its object can take.
class SizedContent {
public:
    /// Given all the room it wants.
    virtual float PreferredWidth() const = 0;
    /// At its present width.
    virtual float PreferredHeight() const = 0;

protected:
    ~SizedContent() = default;
};

/// A component that sizes or places rectangles, late in every frame.
class LayoutRule : public Widget {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Applies the object's layout group and content fitter at once, for code that cannot wait for the frame's end.
void LayOut(Object& object);
/// Whether laying out its parent lays it out too.
bool IsLaidOutByParent(const Object& object);

}  // namespace engine
