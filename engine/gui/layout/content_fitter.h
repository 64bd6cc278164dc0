#pragma once

#include "engine/gui/layout/layout.h"

namespace engine {

/// Sizes its rectangle to the layout group or the label on its object.
class ContentFitter final : public LayoutRule {
public:
    static void Describe(Schema<ContentFitter>& schema);

    void Fit();

private:
    bool width = false;
    bool height = false;
    Vec2 minSize;
    Vec2 maxSize{1e6f};
};

}  // namespace engine
