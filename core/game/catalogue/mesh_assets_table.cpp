// The catalogue's lookups for what goes on the table.

#include "beauty/shopping/shopping_ingredient.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/catalogue/template_name.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/container/ingredient_container.h"
#include "level/ingredient/ingredient.h"

namespace game {

// The predicate from TemplateNamed keeps only a view of the name, which is enough because the
// search ends within this statement. The pointer refers to an entry of the catalogue's own list,
// so it must not be kept across a change to that list.
const MeshAssets::IngredientData* MeshAssets::GetIngredientData(std::string_view ingredientType) {
    return ListExtension::FindOrFirstIfAny(Instance().ingredients, TemplateNamed(ingredientType));
}

const MeshAssets::IngredientGroup* MeshAssets::GetIngredientGroup(std::string_view groupName) const {
    // Groups carry their own name instead of a template's, and there is no fallback to the first
    // one.
    return ListExtension::Find(ingredientGroups,
                               [groupName](const IngredientGroup& group) { return group.groupName == groupName; });
}

MeshAssets::Ingredients MeshAssets::GetCompatibleIngredients(MakeupApplicationType mt, int stepIdx) const {
    const IngredientCompatability* entry = ListExtension::Find(
        ingredientCompatability, [mt](const auto& each) { return each.makeupApplicationType == mt; });
    // A type without an entry gives an empty result before stepIdx is looked at. For a type that
    // has one, stepIdx counts from 0 and must lie within that entry's steps.
    return entry ? entry->steps.at(stepIdx).compatible : Ingredients();
}

engine::Ref<IngredientBowl> MeshAssets::GetBowl(std::string_view bowlName) {
    const auto* bowl = ListExtension::FindOrFirstIfAny(Instance().bowls, TemplateNamed(bowlName));
    // The search yields a pointer to the list's Ref, null only for an empty list, so it is tested
    // before the Ref is copied out.
    return bowl ? *bowl : nullptr;
}

const MeshAssets::MakeUpContainerData* MeshAssets::GetContainer(std::string_view containerName) {
    return ListExtension::FindOrFirstIfAny(Instance().containers, TemplateNamed(containerName));
}

std::vector<MeshAssets::MakeUpContainerData> MeshAssets::GetCompatibleContainers(MakeupApplicationType mt) {
    std::vector<MakeUpContainerData> suitable;
    for (const MakeUpContainerData& data : Instance().containers) {
        // Every container needs its template here, since the application types are kept there and
        // not in the record.
        if (ListExtension::Contains(data.template_->compatibleApplicationTypes, mt)) suitable.push_back(data);
    }
    // With containers A, B and C of which only B suits, the result is B alone; if none suits, it
    // is all three. Either way the caller gets copies.
    return suitable.empty() ? Instance().containers : suitable;
}

const MeshAssets::ApplyToolData* MeshAssets::GetApplyTool(std::string_view applyToolName) {
    return ListExtension::FindOrFirstIfAny(Instance().applyTools, TemplateNamed(applyToolName));
}

std::vector<std::string> MeshAssets::GetIngredientNames() {
    return ListExtension::Map(Instance().ingredients, kTemplateName);
}

std::vector<std::string> MeshAssets::ingredientGroupNames() {
    return ListExtension::Map(Instance().ingredientGroups, &IngredientGroup::groupName);
}

std::vector<std::string> MeshAssets::shoppingIngredientNames() {
    // This is the record's own name field, which may differ from the template's name that
    // GetShoppingIngredientNames gives for the same index.
    return ListExtension::Map(Instance().shoppingIngredients, &ShoppingIngredientData::name);
}

std::vector<std::string> MeshAssets::GetShoppingIngredientNames() {
    return ListExtension::Map(Instance().shoppingIngredients, kTemplateName);
}

std::vector<std::string> MeshAssets::bowlNames() {
    return ListExtension::Map(Instance().bowls, kTemplateName);
}

std::vector<std::string> MeshAssets::GetContainerNames() {
    return ListExtension::Map(Instance().containers, kTemplateName);
}

std::vector<std::string> MeshAssets::GetApplyToolsNames() {
    return ListExtension::Map(Instance().applyTools, kTemplateName);
}

}  // namespace game
