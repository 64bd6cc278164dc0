#pragma once

#include "engine/scene/object.h"

namespace game {

/// Poses its own tree like another of the same build, such as a second copy of a skeleton.
class copyTransformValues : public engine::Component {
public:
    static void Describe(engine::Schema<copyTransformValues>& schema);

    /// World rotations only, matched by their place in the tree.
    void Copy();

    engine::Ref<engine::Object> sourceTransform;
};

}  // namespace game
