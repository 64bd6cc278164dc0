#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_asset.h"
#include "core/game/catalogue/catalogue_records.h"
#include "core/game/catalogue/sales_data.h"

namespace engine {
class Renderer;
}

namespace game {

class IngredientBowl;
class PeelMaskIngredient;

/// The catalogue of the game's content. A name that is not in its list gives the list's first entry; where the list
/// is empty, a pointer or Ref is null, a makeover item is blank, and anything else throws.
class MeshAssets : public SingletonAssetCustom<MeshAssets>, public CatalogueRecords {
public:
    using SalesData = game::SalesData;
    using SalesIngredient = game::SalesIngredient;
    struct MeshData;  // In mesh_data.h.
    struct Utility;   // In mesh_assets_utility.h.

    static void Describe(engine::Schema<MeshAssets>& schema);

    void Init() override;
    void OnValueChanged() override;

    // What goes on the table.

    static const IngredientData* GetIngredientData(std::string_view ingredientType);
    /// Null when there is none of that name.
    const IngredientGroup* GetIngredientGroup(std::string_view groupName) const;
    Ingredients GetCompatibleIngredients(MakeupApplicationType mt, int stepIdx) const;
    static engine::Ref<IngredientBowl> GetBowl(std::string_view bowlName);
    static const MakeUpContainerData* GetContainer(std::string_view containerName);
    /// All of them when none suits.
    static std::vector<MakeUpContainerData> GetCompatibleContainers(MakeupApplicationType mt);
    static const ApplyToolData* GetApplyTool(std::string_view applyToolName);
    const std::vector<ShoppingIngredientData>& ShoppingIngredients() const { return shoppingIngredients; }

    // Clients and what they wear.

    engine::Ref<engine::Object> GetInfluencerByName(std::string_view name) const;
    static MakeOverHair GetMakeOverHair(std::string_view hairName);
    static MakeOverClothes GetMakeOverClothes(std::string_view clothesName);
    static MakeOverMakeUp GetMakeOverMakeup(std::string_view makeupName);
    static MakeOverJewlery GetMakeOverJewlery(std::string_view jewleryName);

    // Sales.

    static const SalesData& GetSale(std::string_view saleName);
    /// At random among those not named, or among all when none is left.
    static const SalesData& GetSale(const std::vector<std::string>& existingSales = {});

    // The player's place on the ladder.

    const std::vector<PlayerRank>& PlayerRanks() const { return playerRankData; }
    const PlayerRank& GetPlayerRank() const;
    /// Null at the last rank.
    const PlayerRank* GetNextPlayerRank() const;
    /// Null at the first rank.
    const PlayerRank* GetPreviousRank() const;

    /// The revenge list on a revenge level.
    const std::vector<engine::Ref<PeelMaskIngredient>>& PeelMaskIngredients() const;
    const std::vector<engine::Ref<PeelMaskIngredient>>& PeelMaskSprinkles() const { return peelMaskSprinkles; }

    // Names, in the order of their lists.

    static std::vector<std::string> GetIngredientNames();
    static std::vector<std::string> ingredientGroupNames();
    static std::vector<std::string> shoppingIngredientNames();     ///< Of the records.
    static std::vector<std::string> GetShoppingIngredientNames();  ///< Of their templates.
    static std::vector<std::string> bowlNames();
    static std::vector<std::string> GetContainerNames();
    static std::vector<std::string> containerNames() { return GetContainerNames(); }
    static std::vector<std::string> GetApplyToolsNames();
    static std::vector<std::string> applyToolsNames() { return GetApplyToolsNames(); }

    std::vector<IngredientData> ingredients;  ///< Ordered by name.
    std::vector<IngredientCompatability> ingredientCompatability;
    std::vector<IngredientGroup> ingredientGroups;
    std::vector<ShoppingIngredientData> shoppingIngredients;
    std::vector<engine::Ref<IngredientBowl>> bowls;
    std::vector<MakeUpContainerData> containers;
    engine::Ref<engine::Renderer> contentFluidJar;  ///< A container's content takes its material.
    engine::Ref<engine::Object> containerSavedPFX;
    std::vector<ApplyToolData> applyTools;
    ApplicationMask applicationMask;
    ApplicationBrush applicationBrush;

    std::vector<engine::Ref<PeelMaskIngredient>> peelMaskIngredients;
    std::vector<engine::Ref<PeelMaskIngredient>> peelMaskRevengeIngredients;
    std::vector<engine::Ref<PeelMaskIngredient>> peelMaskSprinkles;

    std::vector<PlayerRank> playerRankData;
    std::vector<SalesData> sales;

    std::vector<MakeOverHair> makeOverHair;
    std::vector<MakeOverClothes> makeOverClothes;
    std::vector<MakeOverMakeUp> makeOverMakeup;
    std::vector<MakeOverJewlery> makeOverJewlery;
    std::vector<MakeOverCompatabilityList> makeOverHairCompatability;
    std::vector<MakeOverCompatabilityList> makeOverClothesCompatability;
    std::vector<MakeOverCompatabilityList> makeOverMakeupCompatability;

    // The avatar lists and the first influencers line up by index.
    std::vector<std::shared_ptr<engine::Sprite>> avatarImages;
    std::vector<std::string> avatarNames;
    std::vector<engine::Ref<engine::Object>> avatars;
    std::vector<PlayerAvatarDefault> avatarDefaults;
    std::vector<engine::Ref<engine::Object>> influencers;

private:
    void StampMakeOverSteps();
    void NameAfterTemplates();
    int RankIndex() const;

    bool isInit = false;
};

}  // namespace game
