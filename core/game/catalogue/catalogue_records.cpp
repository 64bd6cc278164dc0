/*
 * Tells the engine's schema which members of each catalogue record are read from data, and under
 * which key. Each Describe pairs a key with a member pointer and handles its own record only;
 * nested records and lists of them rely on the Describe of their own type. The compiler checks the
 * member pointers but not the keys, so renaming a member is a code change, while changing a key
 * also means changing the data. Odd spellings in the keys have to stay for the same reason.
 */
#include "core/game/catalogue/catalogue_records.h"

#include "beauty/shopping/shopping_ingredient.h"
#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "level/container/ingredient_container.h"
#include "level/ingredient/ingredient.h"

namespace game {

// The name is left out on purpose of the keys, since it is taken from the template and not from
// data.
void CatalogueRecords::IngredientData::Describe(engine::Schema<IngredientData>& schema) {
    schema.Field("template", &IngredientData::template_);
    schema.Field("materials", &IngredientData::materials);
}

// Here the name is a key of its own, unlike in IngredientData, so it can differ from that of the
// template.
void CatalogueRecords::ShoppingIngredientData::Describe(engine::Schema<ShoppingIngredientData>& schema) {
    schema.Field("name", &ShoppingIngredientData::name);
    schema.Field("template", &ShoppingIngredientData::template_);
    schema.Field("ingredientIcon", &ShoppingIngredientData::ingredientIcon);
}

// Holds the product's name and no reference, so whoever uses it has to look the product up.
void CatalogueRecords::ShoppingIngredientPopup::Describe(engine::Schema<ShoppingIngredientPopup>& schema) {
    schema.Field("shoppingIngredientName", &ShoppingIngredientPopup::shoppingIngredientName);
}

// As with IngredientData, the name has no key because the template supplies it.
void CatalogueRecords::MakeUpContainerData::Describe(engine::Schema<MakeUpContainerData>& schema) {
    schema.Field("template", &MakeUpContainerData::template_);
    schema.Field("isRVContainer", &MakeUpContainerData::isRVContainer);
    schema.Field("materials", &MakeUpContainerData::materials);
}

// Wraps a plain list so that a list of lists can be described: each entry of
// IngredientCompatability::steps is one of these, with its own "compatible" key.
void CatalogueRecords::IngredientCompatabilityList::Describe(engine::Schema<IngredientCompatabilityList>& schema) {
    schema.Field("compatible", &IngredientCompatabilityList::compatible);
}

// The key "compatible" occurs at two levels: directly here for the makeup type as a whole, and
// again inside each entry of "steps".
void CatalogueRecords::IngredientCompatability::Describe(engine::Schema<IngredientCompatability>& schema) {
    schema.Field("makeupApplicationType", &IngredientCompatability::makeupApplicationType);
    schema.Field("compatible", &IngredientCompatability::compatible);
    schema.Field("steps", &IngredientCompatability::steps);
}

void CatalogueRecords::IngredientGroup::Describe(engine::Schema<IngredientGroup>& schema) {
    schema.Field("groupName", &IngredientGroup::groupName);
    schema.Field("ingredients", &IngredientGroup::ingredients);
}

// This record has no name at all, and its template is a plain object rather than a particular
// component.
void CatalogueRecords::ApplyToolData::Describe(engine::Schema<ApplyToolData>& schema) {
    schema.Field("template", &ApplyToolData::template_);
    schema.Field("materials", &ApplyToolData::materials);
}

// The step says which kind of item the name belongs to, so both keys are needed to identify one.
void CatalogueRecords::MakeOverCompatability::Describe(engine::Schema<MakeOverCompatability>& schema) {
    schema.Field("name", &MakeOverCompatability::name);
    schema.Field("step", &MakeOverCompatability::step);
}

// The outer name is a bare string without a step, while each entry of "compatableNames" carries
// its own.
void CatalogueRecords::MakeOverCompatabilityList::Describe(engine::Schema<MakeOverCompatabilityList>& schema) {
    schema.Field("name", &MakeOverCompatabilityList::name);
    schema.Field("compatableNames", &MakeOverCompatabilityList::compatableNames);
}

void CatalogueRecords::MakeOverHair::Describe(engine::Schema<MakeOverHair>& schema) {
    schema.Field("name", &MakeOverHair::name);
    schema.Field("icon", &MakeOverHair::icon);
    schema.Field("mrName", &MakeOverHair::mrName);
    schema.Field("material", &MakeOverHair::material);
}

// Top and bottom are separate pairs of renderer name and material; filling one pair does not fill
// the other.
void CatalogueRecords::MakeOverClothes::Describe(engine::Schema<MakeOverClothes>& schema) {
    schema.Field("name", &MakeOverClothes::name);
    schema.Field("icon", &MakeOverClothes::icon);
    schema.Field("topMrName", &MakeOverClothes::topMrName);
    schema.Field("topMaterial", &MakeOverClothes::topMaterial);
    schema.Field("bottomMrName", &MakeOverClothes::bottomMrName);
    schema.Field("bottomMaterial", &MakeOverClothes::bottomMaterial);
}

void CatalogueRecords::MakeOverMakeUp::Describe(engine::Schema<MakeOverMakeUp>& schema) {
    schema.Field("name", &MakeOverMakeUp::name);
    schema.Field("icon", &MakeOverMakeUp::icon);
    schema.Field("makeupMat", &MakeOverMakeUp::makeupMat);
}

// Jewellery is given as the name of an object and has no material key, unlike hair and clothes.
void CatalogueRecords::MakeOverJewlery::Describe(engine::Schema<MakeOverJewlery>& schema) {
    schema.Field("name", &MakeOverJewlery::name);
    schema.Field("icon", &MakeOverJewlery::icon);
    schema.Field("objName", &MakeOverJewlery::objName);
}

// The keys "hair", "clothes" and "makeup" hold lists, but "jewlery" holds a single item, so a rank
// can name several of the former and one of the latter.
void CatalogueRecords::PlayerRank::Describe(engine::Schema<PlayerRank>& schema) {
    schema.Field("rankTitle", &PlayerRank::rankTitle);
    schema.Field("requiredXP", &PlayerRank::requiredXP);
    schema.Field("followerReward", &PlayerRank::followerReward);
    schema.Field("likeReward", &PlayerRank::likeReward);
    schema.Field("currencyReward", &PlayerRank::currencyReward);
    schema.Field("hair", &PlayerRank::hair);
    schema.Field("clothes", &PlayerRank::clothes);
    schema.Field("makeup", &PlayerRank::makeup);
    schema.Field("jewlery", &PlayerRank::jewlery);
    schema.Field("rankFrame", &PlayerRank::rankFrame);
}

// The keys match those of PlayerRank but not their shapes: the first three are single items here,
// and "jewlery" is a plain yes or no.
void CatalogueRecords::PlayerAvatarDefault::Describe(engine::Schema<PlayerAvatarDefault>& schema) {
    schema.Field("hair", &PlayerAvatarDefault::hair);
    schema.Field("clothes", &PlayerAvatarDefault::clothes);
    schema.Field("makeup", &PlayerAvatarDefault::makeup);
    schema.Field("jewlery", &PlayerAvatarDefault::jewlery);
}

// One texture for each of lips, blush, eye shadow and face, the same four areas as in
// ApplicationBrush.
void CatalogueRecords::ApplicationMask::Describe(engine::Schema<ApplicationMask>& schema) {
    schema.Field("lipMask", &ApplicationMask::lipMask);
    schema.Field("blushMask", &ApplicationMask::blushMask);
    schema.Field("eyeShadowMask", &ApplicationMask::eyeShadowMask);
    schema.Field("faceMask", &ApplicationMask::faceMask);
}

// Each brush texture has its size beside it under a separate key, so replacing a brush may call
// for a new size too.
void CatalogueRecords::ApplicationBrush::Describe(engine::Schema<ApplicationBrush>& schema) {
    schema.Field("lipBrush", &ApplicationBrush::lipBrush);
    schema.Field("lipBrushSize", &ApplicationBrush::lipBrushSize);
    schema.Field("blushBrush", &ApplicationBrush::blushBrush);
    schema.Field("blushBrushSize", &ApplicationBrush::blushBrushSize);
    schema.Field("eyeShadowBrush", &ApplicationBrush::eyeShadowBrush);
    schema.Field("eyeShadowBrushSize", &ApplicationBrush::eyeShadowBrushSize);
    schema.Field("faceBrush", &ApplicationBrush::faceBrush);
    schema.Field("faceBrushSize", &ApplicationBrush::faceBrushSize);
}

// Eight separate keys and not a list, so data cannot add a ninth colour without a new member and a
// new line here.
void CatalogueRecords::ApplicationColor::Describe(engine::Schema<ApplicationColor>& schema) {
    schema.Field("color1", &ApplicationColor::color1);
    schema.Field("color2", &ApplicationColor::color2);
    schema.Field("color3", &ApplicationColor::color3);
    schema.Field("color4", &ApplicationColor::color4);
    schema.Field("color5", &ApplicationColor::color5);
    schema.Field("color6", &ApplicationColor::color6);
    schema.Field("color7", &ApplicationColor::color7);
    schema.Field("color8", &ApplicationColor::color8);
}

}  // namespace game
