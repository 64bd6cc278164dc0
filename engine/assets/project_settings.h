#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// The resource "ProjectSettings", which a world reads first.
struct ProjectSettings : Asset {
    static void Describe(Schema<ProjectSettings>& schema);
    static const ProjectSettings& Instance();

    std::vector<std::string> scenes;  ///< Templates in the folder "Scenes", by build index.
    std::vector<std::string> layers;
};

}  // namespace engine
