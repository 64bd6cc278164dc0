// Putting a group of ingredients on the table, and taking them off it.

#include "level/level.h"

#include <algorithm>

#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/render/renderer.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "sdk/sdk.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"

namespace game {
namespace {

// Passed to engine::Destroy as its delay, so AnimateOut has two seconds to play before the object
// goes.
constexpr float kLeavingTime = 2;  ///< For a finished ingredient to animate out.

/// How far the template reaches below its own origin.
float DepthBelowOrigin(const Ingredient& original) {
    // The result is positive when the mesh hangs below its origin: an origin at height 1 with
    // bounds starting at 0.7 gives 0.3. Only the one renderer that the search returns is measured.
    const auto renderer = original.object().GetComponentInChildren<engine::Renderer>();
    return original.transform().Position().y - renderer->WorldBounds().min.y;
}

}  // namespace

// Lays out the group that starts at currentIngredientSetupIdx. The old group is cleared first,
// because the new ingredients are appended to the same currentIngredients list.
void Level::CreateNewIngredients() {
    ClearTable();
    const std::vector<IngredientSetup> setups = currentIngredientSetups();
    // The layout is chosen by group size: three ingredients use entry 2, which must hold at least
    // three transforms. An empty group makes the subtraction wrap round to a huge index, and at()
    // throws.
    const TransformList& points = ingredientPositions.at(setups.size() - 1);
    std::vector<const IngredientBowl::Look*> looks;
    for (int i = 0; i < std::ssize(setups); ++i) {
        Ingredient& ingredient = *currentIngredients.emplace_back(Spawn(setups[i], *points.transforms.at(i)));
        // The index within the group ties an ingredient to its splat map colour, and its look is
        // pushed in the same pass, so currentIngredients and looks stay in the same order for the
        // bowl.
        ingredient.SetSplatMapColor(i);
        looks.push_back(ingredient.GetSelectedTexture());
    }

    bowl->SetupLiquidMaterial(currentIngredientGroupSetting().resultTexture(), currentIngredients, looks);
    // Only the first ingredient decides which tool the group starts with.
    PlaceCorrectTool(*currentIngredients.front());
    // Later groups start at a higher setup index, so the start is reported with the first group
    // only.
    if (currentIngredientSetupIdx == 0 && !isUnlockIngredientLevel) ReportMixingLevelStart();
    UI_Ingame::ProgressDots().RefreshIcons();
}

// Clones the catalogue's template at the given point, under ingredientPosition, and applies the
// recipe's settings to the clone. An ingredient type without catalogue data throws instead of
// leaving a gap in the group.
engine::Ref<Ingredient> Level::Spawn(const IngredientSetup& setup, const engine::Object& point) const {
    const MeshAssets::IngredientData* data = MeshAssets::GetIngredientData(setup.ingredientType);
    if (!data) throw std::logic_error("the catalogue has no ingredients");

    Ingredient& original = *data->template_;
    engine::Vec3 position = point.transform().Position();
    if (original.bowlAction == BowlAction::Cutting) {
        // The offset is written to the shared template before it is cloned, even though this
        // method is const. With a depth of 0.3, a point at height 2 gives a spawn height of 2.3,
        // which keeps the mesh from sinking below the point.
        original.cutStartYOffset = DepthBelowOrigin(original);
        position.y += original.cutStartYOffset;
    }
    const auto ingredient = engine::Instantiate(original, position, point.transform().Rotation(), ingredientPosition);
    ingredient->Setup(setup);
    return ingredient;
}

void Level::ReportMixingLevelStart() const {
    GameManager& manager = *GameManager::Instance();
    switch (levelType) {
        case LevelType::Bonus: return manager.BonusLevelStarted();
        case LevelType::Sponsor: return manager.VipLevelStarted();
        default: return manager.RegularLevelStarted();
    }
}

// The way back from a tool station. It undoes the playingOtherAnimation flag that HandToStation
// set, and queues the ingredient for removal when the next group is laid out.
void Level::CompleteIngredientAndLerpItBackToStartPos(Ingredient& ingredient) {
    // An ingredient that was switched off meanwhile would otherwise travel back unseen.
    ingredient.object().SetActive(true);
    playingOtherAnimation = false;
    toDisableOnNewIngredients.emplace_back(ingredient);
    LerpIngredientToStartPosition(ingredient);
    CompletedAIngredient(ingredient);
    OfferNext([] {
        engine::log::Info("CompleteIngredientAndLerpItBackToStartPos");
        sdk::Ads().ShowInterstitial("ToolChange");
    });
}

void Level::CompletedAIngredient(Ingredient& ingredient) {
    engine::log::Info("Completed A Ingredient");
    ingredient.AddedIngredient();
    // An empty reference counts as done, so an ingredient that no longer exists can't hold up its
    // group.
    const auto isDone = [](const engine::Ref<Ingredient>& member) { return !member || member->isCompleted(); };
    // Membership is tested because all_of is true for an empty list: without it, an ingredient
    // from outside the group could finish a group that has nothing in it.
    const bool isInGroup = std::ranges::count(currentIngredients, engine::Ref(ingredient)) > 0;
    if (isInGroup && std::ranges::all_of(currentIngredients, isDone)) FinishGroup();

    // Cleared before the event is raised, so listeners already find no ingredient in hand.
    touchedIngredient = nullptr;
    OnCompletedNewIngredient().Raise(ingredient);
}

// Raises the liquid in step with the group's progress. Only a touched ingredient with animation
// steps pours, and steps of the Move type are left out.
void Level::PourIngredientInBowl(float pourDuration) {
    engine::log::Info("Pour Ingredient");
    if (!touchedIngredient || touchedIngredient->bowlAction != BowlAction::AnimationSteps) return;
    if (touchedIngredient->animationStepsType == AnimationStepsType::Move) return;

    float progress = 0;
    for (const engine::Ref<Ingredient>& ingredient : currentIngredients) {
        // The average over the group, where a missing ingredient counts as complete: one at 0.5
        // and one missing give 0.75.
        progress += (ingredient ? ingredient->totalCompletionProgress() : 1) / currentIngredients.size();
    }
    // Goes from the bowl's present level towards the group's target: from 0.2 to 0.6 at progress
    // 0.75 gives 0.5.
    const float level = engine::Lerp(bowl->LiquidLevel(), currentIngredientGroupSetting().liquidLevel, progress);
    bowl->LerpLiquidLevel(level, pourDuration);
}

// The routine works on toDisableOnNewIngredients, so currentIngredients can be emptied at once
// while old ingredients are still flying back.
void Level::ClearTable() {
    StartRoutine(RemoveOldIngredientWhenNotAnimating());
    currentIngredients.clear();
}

engine::Routine Level::RemoveOldIngredientWhenNotAnimating() {
    // One ingredient still in flight holds back the removal of the whole list, which is checked
    // again each frame.
    const auto isFlying = [](const engine::Ref<Ingredient>& old) { return old && old->isReturningToStartPos; };
    while (std::ranges::any_of(toDisableOnNewIngredients, isFlying)) co_await engine::FrameEnd();

    // The list is emptied before the loop runs, so a second routine waiting on it doesn't remove
    // the same ingredients again.
    for (const engine::Ref<Ingredient>& old : std::exchange(toDisableOnNewIngredients, {})) {
        if (!old) continue;
        old->AnimateOut();
        engine::Destroy(old->object(), kLeavingTime);
    }
}

}  // namespace game
