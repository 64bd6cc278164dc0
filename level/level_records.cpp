/*
 * Binds the members of a level's records to the names they are stored under, one Describe for each
 * record that is part of a level's data. Level's own schema lists the fields that hold these
 * records, and the nested types are described here. Fields are matched by name, so their order
 * here is free to differ from the declarations. OverwriteIngredient and IngredientGroupDataFull
 * have no schema, as the latter is put together at run time from the setups and group settings.
 */
#include "level/level_records.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"

namespace game {

void LevelRecords::IngredientSetup::Describe(engine::Schema<IngredientSetup>& schema) {
    schema.Field("ingredientType", &IngredientSetup::ingredientType);
    schema.Field("materialIdx", &IngredientSetup::materialIdx);
    schema.Field("blendAndPutInBowl", &IngredientSetup::blendAndPutInBowl);
    // Links a setup to the one after it; on the last setup it has no effect, because the list ends
    // there.
    schema.Field("groupWithNextIngredient", &IngredientSetup::groupWithNextIngredient);
    schema.Field("playerSelectsIngredient", &IngredientSetup::playerSelectsIngredient);
    schema.Field("useRequestedSelection", &IngredientSetup::useRequestedSelection);
    schema.Field("requestedSelection", &IngredientSetup::requestedSelection);
    schema.Field("selectionGroupName", &IngredientSetup::selectionGroupName);
    schema.Field("cameraPos", &IngredientSetup::cameraPos);
}

void LevelRecords::IngredientGroupSetting::Describe(engine::Schema<IngredientGroupSetting>& schema) {
    // Both the goal and the divisor of the mixing progress; zero is reported as complete.
    schema.Field("mixStepCount", &IngredientGroupSetting::mixStepCount);
    schema.Field("beforeMixAction", &IngredientGroupSetting::beforeMixAction);
    schema.Field("afterMixAction", &IngredientGroupSetting::afterMixAction);
    schema.Field("liquidLevel", &IngredientGroupSetting::liquidLevel);
    // Stored as a name only; resultTexture looks the textures up in ColorStyles each time it is
    // called.
    schema.Field("textureName", &IngredientGroupSetting::textureName);
    schema.Field("sprite", &IngredientGroupSetting::sprite);
}

void LevelRecords::ClientRequest::Describe(engine::Schema<ClientRequest>& schema) {
    schema.Field("clientAvatar", &ClientRequest::clientAvatar);
    schema.Field("clientAvatarPeelMaskAfter", &ClientRequest::clientAvatarPeelMaskAfter);
    schema.Field("followerRewardAmount", &ClientRequest::followerRewardAmount);
    schema.Field("likesRewardAmount", &ClientRequest::likesRewardAmount);
    schema.Field("currencyRewardAmount", &ClientRequest::currencyRewardAmount);
    schema.Field("bodyPartIcon", &ClientRequest::bodyPartIcon);
    schema.Field("makeUpIcon", &ClientRequest::makeUpIcon);
    schema.Field("experienceGain", &ClientRequest::experienceGain);
    // The key repeats the member's spelling, and stored data depends on it.
    schema.Field("sponserName", &ClientRequest::sponserName);
    schema.Field("clientFlavourText", &ClientRequest::clientFlavourText);
    schema.Field("bullyAvatar", &ClientRequest::bullyAvatar);
}

void LevelRecords::TransformList::Describe(engine::Schema<TransformList>& schema) {
    // The order counts: the ingredient at index i of a group is placed at transform i.
    schema.Field("transforms", &TransformList::transforms);
}

}  // namespace game
