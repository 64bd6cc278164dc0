/*
 * Defines the plain records that make up the game's catalogue: ingredients, containers, tools,
 * makeover items, player ranks and the settings for applying makeup. They hold data and no
 * behaviour beyond a Describe that maps them to their keys. Scene templates are held by
 * engine::Ref and render assets by shared_ptr, so copying a record shares its assets instead of
 * duplicating them. Records refer to makeover items by name and step, not by pointer, so a renamed
 * item must be renamed wherever it is mentioned.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game/catalogue/makeup_application_type.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
// Declarations are enough here, since a shared_ptr member does not need the complete type; code
// that looks inside these has to include their headers.
class Material;
struct Sprite;
class Texture;
}  // namespace engine

namespace game {

class Ingredient;
class IngredientContainer;
class ShoppingIngredient;

// The kinds of makeover item, which tell a MakeOverCompatability where its name belongs. Hair
// comes first and is also the default there.
enum class MakeOverStep { Hair, Clothes, Makeup, Jewlery };

/// The records that MeshAssets lists, which are named through it: MeshAssets::PlayerRank. In data, `template_` is
/// "template".
struct CatalogueRecords {
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    using Ingredients = std::vector<engine::Ref<Ingredient>>;

    struct IngredientData {
        static void Describe(engine::Schema<IngredientData>& schema);

        std::string name;  ///< Taken from the template.
        // The underscore is needed because "template" is a C++ keyword.
        engine::Ref<Ingredient> template_;
        Materials materials;
    };

    struct ShoppingIngredientData {
        static void Describe(engine::Schema<ShoppingIngredientData>& schema);

        // Set in data, not taken from the template.
        std::string name;
        engine::Ref<ShoppingIngredient> template_;
        std::shared_ptr<engine::Sprite> ingredientIcon;
    };

    /// Names a product of the shop.
    struct ShoppingIngredientPopup {
        static void Describe(engine::Schema<ShoppingIngredientPopup>& schema);

        std::string shoppingIngredientName;
    };

    // A container on offer, with the materials that go with it.
    struct MakeUpContainerData {
        static void Describe(engine::Schema<MakeUpContainerData>& schema);

        std::string name;  ///< Taken from the template.
        engine::Ref<IngredientContainer> template_;
        bool isRVContainer = false;  ///< Offered only for a rewarded view.
        Materials materials;
    };

    struct ApplyToolData {
        static void Describe(engine::Schema<ApplyToolData>& schema);

        // A plain object, so code that needs a certain component has to fetch it from the
        // instance.
        engine::Ref<engine::Object> template_;
        Materials materials;
    };

    // One step's ingredients. The struct exists so that steps can be a list of lists in which each
    // inner list has a named field.
    struct IngredientCompatabilityList {
        static void Describe(engine::Schema<IngredientCompatabilityList>& schema);

        Ingredients compatible;
    };

    /// The ingredients that suit one kind of makeup.
    struct IngredientCompatability {
        static void Describe(engine::Schema<IngredientCompatability>& schema);

        // Data that leaves this out describes the eyes, so an entry for another type has to state
        // it.
        MakeupApplicationType makeupApplicationType = MakeupApplicationType::Eyes;
        Ingredients compatible;
        std::vector<IngredientCompatabilityList> steps;  ///< One for each ingredient step of a bonus level.
    };

    // Gathers ingredients under a common name; the same ingredient may appear in more than one
    // group, as nothing here prevents it.
    struct IngredientGroup {
        static void Describe(engine::Schema<IngredientGroup>& schema);

        std::string groupName;
        Ingredients ingredients;
    };

    /// Names a makeover item.
    struct MakeOverCompatability {
        static void Describe(engine::Schema<MakeOverCompatability>& schema);

        std::string name;
        // An item without a step counts as hair, so items of the other three kinds have to state
        // theirs.
        MakeOverStep step = MakeOverStep::Hair;
    };

    // Names one item and lists those that go with it. The link is one-way: listing B under A does
    // not list A under B.
    struct MakeOverCompatabilityList {
        static void Describe(engine::Schema<MakeOverCompatabilityList>& schema);

        std::string name;
        std::vector<MakeOverCompatability> compatableNames;
    };

    // An "mrName" names the renderer on the client that takes the material.

    struct MakeOverHair {
        static void Describe(engine::Schema<MakeOverHair>& schema);

        std::string name;
        std::shared_ptr<engine::Sprite> icon;
        std::string mrName;
        std::shared_ptr<engine::Material> material;
    };

    // An outfit of two parts, each with its own renderer and material, under a single name and
    // icon.
    struct MakeOverClothes {
        static void Describe(engine::Schema<MakeOverClothes>& schema);

        std::string name;
        std::shared_ptr<engine::Sprite> icon;
        std::string topMrName;
        std::shared_ptr<engine::Material> topMaterial;
        std::string bottomMrName;
        std::shared_ptr<engine::Material> bottomMaterial;
    };

    struct MakeOverMakeUp {
        static void Describe(engine::Schema<MakeOverMakeUp>& schema);

        std::string name;
        std::shared_ptr<engine::Sprite> icon;
        // No renderer name goes with this material, unlike those of hair and clothes, so the code
        // that applies it must know the target.
        std::shared_ptr<engine::Material> makeupMat;
    };

    struct MakeOverJewlery {
        static void Describe(engine::Schema<MakeOverJewlery>& schema);

        std::string name;
        std::shared_ptr<engine::Sprite> icon;
        std::string objName;  ///< The jewellery's object on the client.
    };

    /// A rung of the ladder, with its rewards and the makeover items it unlocks.
    struct PlayerRank {
        static void Describe(engine::Schema<PlayerRank>& schema);

        std::string rankTitle;
        // Left at 0, the rank needs no experience at all.
        int requiredXP = 0;
        int followerReward = 0;
        int likeReward = 0;
        int currencyReward = 0;
        std::vector<MakeOverCompatability> hair;
        std::vector<MakeOverCompatability> clothes;
        std::vector<MakeOverCompatability> makeup;
        // A single item and not a list. Left unset it still has the step Hair, so the step alone
        // does not show whether the rank has jewellery.
        MakeOverCompatability jewlery;
        std::shared_ptr<engine::Sprite> rankFrame;
    };

    // What an avatar wears to begin with: one item of each kind, named as in PlayerRank.
    struct PlayerAvatarDefault {
        static void Describe(engine::Schema<PlayerAvatarDefault>& schema);

        MakeOverCompatability hair;
        MakeOverCompatability clothes;
        MakeOverCompatability makeup;
        // Only says whether there is jewellery, and does not name a piece.
        bool jewlery = false;
    };

    // The textures may be null where data gives none, so check one before using it.
    struct ApplicationMask {
        static void Describe(engine::Schema<ApplicationMask>& schema);

        std::shared_ptr<engine::Texture> lipMask;
        std::shared_ptr<engine::Texture> blushMask;
        std::shared_ptr<engine::Texture> eyeShadowMask;
        std::shared_ptr<engine::Texture> faceMask;
    };

    struct ApplicationBrush {
        static void Describe(engine::Schema<ApplicationBrush>& schema);

        std::shared_ptr<engine::Texture> lipBrush;
        // The sizes start at 0, so a brush whose size is missing from data has no extent.
        float lipBrushSize = 0;
        std::shared_ptr<engine::Texture> blushBrush;
        float blushBrushSize = 0;
        std::shared_ptr<engine::Texture> eyeShadowBrush;
        float eyeShadowBrushSize = 0;
        std::shared_ptr<engine::Texture> faceBrush;
        float faceBrushSize = 0;
    };

    struct ApplicationColor {
        static void Describe(engine::Schema<ApplicationColor>& schema);

        // Separate members cannot be indexed, so code that picks a colour by number needs its own
        // mapping from 1 to 8.
        engine::Color color1, color2, color3, color4, color5, color6, color7, color8;
    };
};

}  // namespace game
