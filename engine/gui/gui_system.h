#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/gui/pointer_router.h"

namespace engine {

class Canvas;
class LayoutRule;

/// Gives the enabled canvases their part of each frame: the pointer, layout and drawing. A service.
class GuiSystem : public Tracked {
public:
    GuiSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(LayoutRule& rule);
    void Remove(LayoutRule& rule);

    /// From the bottom up.
    std::vector<Ref<Canvas>> Canvases() const;
    const PointerRouter& Pointer() const { return pointer; }

private:
    void BeginFrame();
    void LayOutAll();

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<LayoutRule>> rules;
    PointerRouter pointer;
};

}  // namespace engine
