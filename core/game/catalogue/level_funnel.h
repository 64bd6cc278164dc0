#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/object.h"

namespace engine {
struct Sprite;
}

namespace game {

class Ingredient;
class Level;

/// One A/B variant of the game: the order of its levels, what they unlock, its features and its pace.
class LevelFunnel : public engine::Asset {
public:
    struct LevelFnnelClass {
        static void Describe(engine::Schema<LevelFnnelClass>& schema);

        bool UnlocksIngredient() const;

        engine::Ref<engine::Object> obj;  ///< A template of the folder "Levels".
        bool ingredientToUnlockWithLevelIsLuck = false;
        std::string ingredientToUnlockWithLevel;  ///< Empty or "None" for none.
    };

    struct UnlockIngredientData {
        static void Describe(engine::Schema<UnlockIngredientData>& schema);

        engine::Ref<Ingredient> ingredientToUnlock;
        std::shared_ptr<engine::Sprite> unlockItemSprite;
        engine::Ref<Level> levelToPlay;
    };

    static void Describe(engine::Schema<LevelFunnel>& schema);

    void Init() { OnValueChanged(); }
    /// Builds `LevelsObjects`.
    void OnValueChanged();

    engine::Ref<Level> GetLevel(int aLevel) const { return LevelsObjects.at(aLevel); }
    engine::Ref<Level> GetLevel(std::string_view aLevelName) const;
    int GetAmountOfLevels() const { return static_cast<int>(LevelsObjects.size()); }

    /// Whether a peel-mask level is an optional one, started by a rewarded view.
    bool IsPeelMaskRewarded(bool isRevengeLevel) const { return isRevengeLevel ? revengePeelIsRv : peelMaskIsRV; }

    // Unlocks. An index is one of `levels`, and -1 means that there is none.

    const UnlockIngredientData* GetUnlockIngredientData(std::string_view ingredientName) const;
    std::vector<std::string> AllUnlockableIngredients() const;
    int GetUnlocksAtLevelIdx(std::string_view ingredientName) const;
    /// The first later level whose ingredient the player does not have yet.
    int GetNextUnlockLevelIdx(int currentUnlockedIdx) const;
    int GetPreviousUnlockLevelIdx(int currentUnlockedIdx) const;
    // Outside the funnel, a level unlocks nothing.
    std::shared_ptr<engine::Sprite> GetNextUnlockLevelSprite(int currentUnlockedIdx) const;
    std::string GetLevelUnlockIngredient(int lvlIdx) const;
    bool GetLevelUnlockIngredientIsLuck(int lvlIdx) const;

    std::vector<LevelFnnelClass> levels;
    std::vector<UnlockIngredientData> unlockableIngredients;
    std::vector<engine::Ref<Level>> LevelsObjects;  ///< What a level index counts.

    bool revengePeelIsRv = false;
    bool shortRateusFlow = false;
    bool customRatus = false;
    bool requestIngredient = false;
    bool disableHapticsOnGP = false;
    bool showNativeCampaign = false;
    bool useWorldMap = false;
    bool gamifiedLevels = false;
    bool popItFidgetPeelmasks = false;
    bool ApplyMakeUpOnGameOver = false;
    bool ApplyMakeUpOnGameOverRV = false;
    bool ApplyMakeUPRVLevel = false;
    bool ChangeUI = false;
    bool noUnlockPopups = true;
    bool peelMaskIsRV = false;
    bool moreInterstitialLocations = true;
    bool fasterFlow = true;

    float overallSpeedup = 1;
    float meltSpeedup = 1;
    float mainToGratingSpeedup = 1;
    float pourBowlToContainerSpeedup = 1;
    float cuttingToBlenderSpeedup = 1;
    float objectToToBlenderSpeedup = 1;
    float blenderSpeedup = 1;
    float mainToCuttingSpeedup = 1;
    float camTransitionSpeedup = 1;

private:
    LevelFnnelClass EntryAt(int lvlIdx) const;
};

}  // namespace game
