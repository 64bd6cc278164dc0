// What a level is written with, and the groups that its ingredients form.

#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/blender/crush_controller.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"

#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/shopping/shopping_controlller.h"
#include "core/framework/utilities/list_extension.h"
#include "engine/assets/describe.h"
#include "engine/render/texture.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/client/makeup_application.h"
#include "level/container/ingredient_container.h"

namespace game {

// Binds each stored name to a member. The names are strings apart from the members, so spellings
// such as "makeOverJewleryName" have to stay as they are for existing data to match. Running
// state, such as the current setup and group indices, is not listed, and neither is
// makeOverController, which ValidateControllers finds or creates.
void Level::Describe(engine::Schema<Level>& schema) {
    schema.Base<CustomSaveLoadBehaviour>();
    // Decides which controller, if any, ValidateControllers keeps and StartController runs.
    schema.Field("levelType", &Level::levelType);
    schema.Field("isRevengeLevel", &Level::isRevengeLevel);
    schema.Field("isUnlockIngredientLevel", &Level::isUnlockIngredientLevel);
    schema.Field("vipClient", &Level::vipClient);
    schema.Field("clientRequestInfo", &Level::clientRequestInfo);
    schema.Field("makeupApplicationType", &Level::makeupApplicationType);
    // The order matters: groups are runs of neighbouring setups, so moving one entry can change
    // which group it falls in.
    schema.Field("ingredientSetups", &Level::ingredientSetups);
    // One entry per group, not per setup, in the order in which the groups appear in
    // ingredientSetups.
    schema.Field("ingredientGroupSettings", &Level::ingredientGroupSettings);
    schema.Field("playerSelectsContainer", &Level::playerSelectsContainer);

    schema.Field("bowlName", &Level::bowlName);
    schema.Field("containerName", &Level::containerName);
    schema.Field("applyToolName", &Level::applyToolName);
    schema.Field("makeOverInfluencerName", &Level::makeOverInfluencerName);
    schema.Field("makeOverHairCompatabilityName", &Level::makeOverHairCompatabilityName);
    schema.Field("makeOverClothesCompatabilityName", &Level::makeOverClothesCompatabilityName);
    schema.Field("makeOverMakeupCompatabilityName", &Level::makeOverMakeupCompatabilityName);
    schema.Field("makeOverJewleryName", &Level::makeOverJewleryName);
    schema.Field("jellyMaskClientIDX", &Level::jellyMaskClientIDX);

    // The parent under which Spawn places new ingredients; the points themselves come from
    // ingredientPositions.
    schema.Field("ingredientPosition", &Level::ingredientPosition);
    // Indexed by group size minus one, so the first entry serves a single ingredient and the
    // second a pair.
    schema.Field("ingredientPositions", &Level::ingredientPositions);
    schema.Field("ingredientBowlPosition", &Level::ingredientBowlPosition);
    schema.Field("ingredientBowlOffsidePosition", &Level::ingredientBowlOffsidePosition);
    schema.Field("ingredientContainerPosition", &Level::ingredientContainerPosition);
    schema.Field("bowlShadow", &Level::bowlShadow);
    schema.Field("bowl", &Level::bowl);
    schema.Field("container", &Level::container);
    schema.Field("blenderController", &Level::blenderController);
    schema.Field("cutController", &Level::cutController);
    schema.Field("gratingController", &Level::gratingController);
    schema.Field("meltController", &Level::meltController);
    schema.Field("crushController", &Level::crushController);
    schema.Field("peelingMaskController", &Level::peelingMaskController);
    schema.Field("shoppingController", &Level::shoppingController);
    schema.Field("customerServiceController", &Level::customerServiceController);
    schema.Field("face", &Level::face);
    schema.Field("makeupApplication", &Level::makeupApplication);

    schema.Field("faceAfterTexture", &Level::faceAfterTexture);
    schema.Field("useGlitter", &Level::useGlitter);
    schema.Field("productName", &Level::productName);
    schema.Field("faceMaskTexture", &Level::faceMaskTexture);
    schema.Field("faceBeforeTexture", &Level::faceBeforeTexture);
    schema.Field("fillContainerDuration", &Level::fillContainerDuration);
}

// Collects setups from currentIngredientSetupIdx up to and including the first one that doesn't
// join the next. With flags true, false, false, index 0 gives two setups and index 2 gives one.
// The index should stand on a group's first setup, or the earlier members are missed; past the
// end, the result is empty.
std::vector<Level::IngredientSetup> Level::currentIngredientSetups() const {
    std::vector<IngredientSetup> group;
    for (std::size_t i = currentIngredientSetupIdx; i < ingredientSetups.size(); ++i) {
        group.push_back(ingredientSetups[i]);
        if (!ingredientSetups[i].groupWithNextIngredient) break;
    }
    return group;
}

// Splits the whole recipe by the same rule as currentIngredientSetups: flags true, false, false
// give groups of two and one. An empty recipe still gives one group, with nothing in it.
std::vector<std::vector<Level::IngredientSetup>> Level::ingredientSetupGroups() const {
    std::vector<std::vector<IngredientSetup>> groups(1);
    for (const IngredientSetup& setup : ingredientSetups) {
        groups.back().push_back(setup);
        // The last setup opens no new group, since that would leave an empty one at the end. The
        // address comparison works because the loop variable is a reference into the list.
        if (!setup.groupWithNextIngredient && &setup != &ingredientSetups.back()) groups.emplace_back();
    }
    return groups;
}

std::vector<Level::IngredientGroupDataFull> Level::ingredientDataFull() const {
    std::vector<IngredientGroupDataFull> records;
    for (const std::vector<IngredientSetup>& group : ingredientSetupGroups()) {
        // records.size() is read before the push, so it is the index of the group being added.
        // Each group needs a setting at its own index, or at() throws; surplus settings are
        // ignored.
        records.push_back(
            {ListExtension::Map(group, &IngredientSetup::ingredientType), ingredientGroupSettings.at(records.size())});
    }
    return records;
}

// Uses the group index, which runs apart from the setup index: in groups of two and one, the third
// setup has setup index 2 but group index 1. The two have to advance together. The reference
// points into ingredientGroupSettings and lasts only while that list isn't reallocated.
const Level::IngredientGroupSetting& Level::currentIngredientGroupSetting() const {
    return ingredientGroupSettings.at(currentIngredientSetupGroupIdx);
}

}  // namespace game
