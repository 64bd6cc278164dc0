#pragma once

#include "engine/gui/clip_region.h"
#include "engine/gui/widget.h"

namespace engine {

/// Whatever of its object, and of all below it, lies outside its rectangle is neither drawn nor pressed.
class ClipMask : public Widget {
public:
    static void Describe(Schema<ClipMask>& schema);

    void Affect(Inherited& inherited) const override;

private:
    float cornerRadius = 0;  ///< Half its size or more makes a circle. The edge is hard: cover it with a rim.
    mutable ClipRegion region;
};

}  // namespace engine
