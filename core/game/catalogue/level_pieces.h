#pragma once

#include <string>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "engine/data/schema.h"

namespace game {

// Building blocks for authoring levels. The catalogue lists them; play does not use them.

class LevelSegment : public CustomSaveLoadBehaviour {};

class LevelSequence : public CustomSaveLoadBehaviour {
public:
    static void Describe(engine::Schema<LevelSequence>& schema) {
        schema.Base<CustomSaveLoadBehaviour>();
        schema.Field("levelSegmentNames", &LevelSequence::levelSegmentNames);
    }

    void UpdatePreview() {}
    void CleanupForSaving() {}

    std::vector<std::string> levelSegmentNames;
};

}  // namespace game
