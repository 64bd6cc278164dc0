/*
 * Gives a saved level piece one name for both its object and its save: an empty `saveName` takes
 * the object's name, otherwise the object is renamed to `saveName`.
 */
#include "core/framework/custom_behaviour.h"

#include "engine/assets/describe.h"

namespace game {

void CustomSaveLoadBehaviour::Describe(engine::Schema<CustomSaveLoadBehaviour>& schema) {
    schema.Field("groupName", &CustomSaveLoadBehaviour::groupName);
    schema.Field("saveName", &CustomSaveLoadBehaviour::saveName);
}

void CustomSaveLoadBehaviour::ValidateSaveName() {
    if (saveName.empty()) saveName = object().Name();
    object().SetName(saveName);
}

}  // namespace game
