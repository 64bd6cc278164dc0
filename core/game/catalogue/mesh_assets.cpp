/*
 * Prepares the catalogue of ingredients, containers, makeover items, sales and player ranks, and
 * answers lookups on it. Init runs the preparation once: it marks each makeover item with its
 * step, names containers and ingredients after their templates, and sorts the ingredients. The
 * lookups then read those lists, most of them falling back to a first or default item when a name
 * is unknown. Rank queries start from the player's saved rank, fitted to the ladder by RankIndex,
 * and the peel-mask list depends on the current level.
 */
#include "core/game/catalogue/mesh_assets.h"

#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/template_name.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/container/ingredient_container.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {
namespace {

// An unknown name gives the first item. An empty list has no first item, so it is caught
// beforehand and gives a default one, which is also why the result is a value and not a reference.
template <class Item>
Item FindMakeOverItem(const std::vector<Item>& items, std::string_view name) {
    return items.empty() ? Item() : ListExtension::FindOrFirst(items, ListExtension::Named(name));
}

}  // namespace

void MeshAssets::Describe(engine::Schema<MeshAssets>& schema) {
    schema.Field("ingredients", &MeshAssets::ingredients);
    schema.Field("ingredientCompatability", &MeshAssets::ingredientCompatability);
    schema.Field("ingredientGroups", &MeshAssets::ingredientGroups);
    schema.Field("shoppingIngredients", &MeshAssets::shoppingIngredients);
    schema.Field("bowls", &MeshAssets::bowls);
    schema.Field("containers", &MeshAssets::containers);
    schema.Field("contentFluidJar", &MeshAssets::contentFluidJar);
    schema.Field("containerSavedPFX", &MeshAssets::containerSavedPFX);
    schema.Field("applyTools", &MeshAssets::applyTools);
    schema.Field("applicationMask", &MeshAssets::applicationMask);
    schema.Field("applicationBrush", &MeshAssets::applicationBrush);
    schema.Field("peelMaskIngredients", &MeshAssets::peelMaskIngredients);
    schema.Field("peelMaskRevengeIngredients", &MeshAssets::peelMaskRevengeIngredients);
    schema.Field("peelMaskSprinkles", &MeshAssets::peelMaskSprinkles);
    schema.Field("playerRankData", &MeshAssets::playerRankData);
    schema.Field("sales", &MeshAssets::sales);
    schema.Field("makeOverHair", &MeshAssets::makeOverHair);
    schema.Field("makeOverClothes", &MeshAssets::makeOverClothes);
    schema.Field("makeOverMakeup", &MeshAssets::makeOverMakeup);
    schema.Field("makeOverJewlery", &MeshAssets::makeOverJewlery);
    schema.Field("makeOverHairCompatability", &MeshAssets::makeOverHairCompatability);
    schema.Field("makeOverClothesCompatability", &MeshAssets::makeOverClothesCompatability);
    schema.Field("makeOverMakeupCompatability", &MeshAssets::makeOverMakeupCompatability);
    schema.Field("avatarImages", &MeshAssets::avatarImages);
    schema.Field("avatarNames", &MeshAssets::avatarNames);
    schema.Field("avatars", &MeshAssets::avatars);
    schema.Field("avatarDefaults", &MeshAssets::avatarDefaults);
    schema.Field("influencers", &MeshAssets::influencers);
}

void MeshAssets::Init() {
    // The exchange sets the flag and returns its old value, so only the first call does the work.
    // The flag is already set while OnValueChanged runs, so a nested Init does nothing, and
    // neither does a later one if that run throws. Calling OnValueChanged directly still prepares
    // everything again.
    if (!std::exchange(isInit, true)) OnValueChanged();
}

// Both steps overwrite values and append nothing, so this may be repeated after each change to the
// data.
void MeshAssets::OnValueChanged() {
    StampMakeOverSteps();
    NameAfterTemplates();
}

// An item's step follows from the list or field that it sits in, so any other value it held is
// replaced here. A rank has lists of hair, clothes and makeup but a single piece of jewlery; an
// avatar's default look has one of each of the first three, and no jewlery is stamped for it.
void MeshAssets::StampMakeOverSteps() {
    for (PlayerRank& rank : playerRankData) {
        for (MakeOverCompatability& item : rank.hair) item.step = MakeOverStep::Hair;
        for (MakeOverCompatability& item : rank.clothes) item.step = MakeOverStep::Clothes;
        for (MakeOverCompatability& item : rank.makeup) item.step = MakeOverStep::Makeup;
        rank.jewlery.step = MakeOverStep::Jewlery;
    }
    for (PlayerAvatarDefault& look : avatarDefaults) {
        look.hair.step = MakeOverStep::Hair;
        look.clothes.step = MakeOverStep::Clothes;
        look.makeup.step = MakeOverStep::Makeup;
    }
}

void MeshAssets::NameAfterTemplates() {
    for (MakeUpContainerData& container : containers) container.name = kTemplateName(container);
    for (IngredientData& ingredient : ingredients) ingredient.name = kTemplateName(ingredient);
    // Has to follow the naming loop, as the sort key is the name just set. Lower case puts "apple"
    // before "Banana", and the stable sort keeps the existing order of names that differ only in
    // case. Entries move, so an index or pointer into `ingredients` taken before this may
    // afterwards lead to another ingredient.
    std::ranges::stable_sort(ingredients, {}, [](const IngredientData& data) { return engine::ToLower(data.name); });
}

// Asked afresh on each call, since the answer changes with the level being played. Without a
// current level the ordinary list is used.
const std::vector<engine::Ref<PeelMaskIngredient>>& MeshAssets::PeelMaskIngredients() const {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    return level && level->isRevengeLevel ? peelMaskRevengeIngredients : peelMaskIngredients;
}

engine::Ref<engine::Object> MeshAssets::GetInfluencerByName(std::string_view name) const {
    return ListExtension::FindOrFirst(influencers, TemplateNamed(name));
}

// This and the three lookups below return copies, so changing the result does not alter the
// catalogue.
MeshAssets::MakeOverHair MeshAssets::GetMakeOverHair(std::string_view hairName) {
    return FindMakeOverItem(Instance().makeOverHair, hairName);
}

MeshAssets::MakeOverClothes MeshAssets::GetMakeOverClothes(std::string_view clothesName) {
    return FindMakeOverItem(Instance().makeOverClothes, clothesName);
}

MeshAssets::MakeOverMakeUp MeshAssets::GetMakeOverMakeup(std::string_view makeupName) {
    return FindMakeOverItem(Instance().makeOverMakeup, makeupName);
}

MeshAssets::MakeOverJewlery MeshAssets::GetMakeOverJewlery(std::string_view jewleryName) {
    return FindMakeOverItem(Instance().makeOverJewlery, jewleryName);
}

// An unknown id gives the first sale, so compare `saleId` on the result if the difference matters.
const SalesData& MeshAssets::GetSale(std::string_view saleName) {
    return ListExtension::FindOrFirst(Instance().sales,
                                      [saleName](const SalesData& sale) { return sale.saleId == saleName; });
}

const SalesData& MeshAssets::GetSale(const std::vector<std::string>& existingSales) {
    // Pointers rather than copies, so that the reference returned below leads into `sales` and
    // outlives this local list.
    std::vector<const SalesData*> fresh;
    for (const SalesData& sale : Instance().sales) {
        if (!ListExtension::Contains(existingSales, sale.saleId)) fresh.push_back(&sale);
    }
    // With sales A, B and C and existing A and C, only B can be drawn. Once all three exist, any
    // of them may come up again.
    return fresh.empty() ? ListExtension::PickRandom(Instance().sales) : *ListExtension::PickRandom(fresh);
}

/// A saved rank that the ladder does not have counts as the nearest that it has.
int MeshAssets::RankIndex() const {
    // The cast makes the size signed, so an empty ladder gives a top index of -1 and not a huge
    // number. The lower bound is applied last and lifts that to 0. In a ladder of 5, a saved 7
    // becomes 4 and a saved -2 becomes 0.
    return std::max(0, std::min(PlayerData::PlayerRankIdx(), static_cast<int>(playerRankData.size()) - 1));
}

// The index is already fitted to the ladder, so `at` throws only when the ladder is empty.
const MeshAssets::PlayerRank& MeshAssets::GetPlayerRank() const {
    return playerRankData.at(RankIndex());
}

// Null at the top of the ladder. It counts from the fitted index, so a saved rank beyond the end
// has no next rank either.
const MeshAssets::PlayerRank* MeshAssets::GetNextPlayerRank() const {
    return ListExtension::At(playerRankData, RankIndex() + 1);
}

// Null on the first rank, where the index becomes -1. For a saved 7 in a ladder of 5 it gives rank
// 3, one below the fitted 4.
const MeshAssets::PlayerRank* MeshAssets::GetPreviousRank() const {
    return ListExtension::At(playerRankData, RankIndex() - 1);
}

}  // namespace game
