/*
 * Reads all source rotations into a list first, then hands them out in the order of its own tree.
 */
#include "core/framework/utilities/copy_transform_values.h"

#include "engine/assets/describe.h"

namespace game {

void copyTransformValues::Describe(engine::Schema<copyTransformValues>& schema) {
    schema.Field("sourceTransform", &copyTransformValues::sourceTransform);
    schema.Operation("Copy", &copyTransformValues::Copy);
}

void copyTransformValues::Copy() {
    std::vector<engine::Quat> rotations;
    sourceTransform->ForEachInTree(engine::Search::ActiveOnly, [&rotations](const engine::Object& source) {
        rotations.push_back(source.transform().Rotation());
    });
    std::size_t next = 0;
    object().ForEachInTree(engine::Search::ActiveOnly, [&](engine::Object& own) {
        // Inactive objects are not counted, so one that is active in only one tree shifts the
        // matches after it. Own objects beyond the list keep their rotation.
        if (next < rotations.size()) own.transform().SetRotation(rotations[next++]);
    });
}

}  // namespace game
