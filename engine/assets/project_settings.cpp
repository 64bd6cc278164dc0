/*
 * Ties the project's lists to their names in the data.
 */
#include "engine/assets/project_settings.h"

#include "engine/assets/describe.h"

namespace engine {

void ProjectSettings::Describe(Schema<ProjectSettings>& schema) {
    schema.Field("scenes", &ProjectSettings::scenes);
    schema.Field("layers", &ProjectSettings::layers);
}

const ProjectSettings& ProjectSettings::Instance() {
    // The reference outlives this pointer because the resource cache keeps the asset.
    return *resources::Load<ProjectSettings>("ProjectSettings");
}

}  // namespace engine
