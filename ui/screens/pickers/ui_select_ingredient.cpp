#include "ui/screens/pickers/ui_select_ingredient.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/gui/picture.h"
#include "level/ingredient/ingredient.h"
#include "ui/screens/pickers/picker_offer.h"

namespace game {
namespace {

constexpr engine::Color kUnavailableTint{0.78f, 0.78f, 0.78f, 0.5f};

RewardedOffer IngredientOffer(std::string name = {}) {
    return PickerOffer("choose_ingredient", GameManager::AwardType::ingredient, std::move(name));
}

MeshAssets::Ingredients Candidates(int ingredientSetupIdx, MakeupApplicationType mt) {
    Level& level = *GameManager::CurrentLevel();
    const MeshAssets& catalogue = MeshAssets::Instance();
    if (level.levelType == LevelType::Bonus) return catalogue.GetCompatibleIngredients(mt, ingredientSetupIdx);

    const MeshAssets::IngredientGroup* group =
        catalogue.GetIngredientGroup(level.currentIngredientSetup().selectionGroupName);
    return group ? group->ingredients : MeshAssets::Ingredients();
}

}  // namespace

void UI_SelectIngredient::Describe(engine::Schema<UI_SelectIngredient>& schema) {
    schema.Field("btnTemplate", &UI_SelectIngredient::btnTemplate);
    schema.Field("noThxTemplate", &UI_SelectIngredient::noThxTemplate);
}

void UI_SelectIngredient::SelectIngredientsForLevel(const Level& sourceLevel, int toSelect,
                                                    engine::Action onSelectCompleted) {
    selectedIngredients.clear();
    object().SetActive(true);
    this->onSelectCompleted = std::move(onSelectCompleted);
    currentIngredientIdx = toSelect;
    Setup(toSelect, sourceLevel.makeupApplicationType);
}

void UI_SelectIngredient::SelectGlitterForLevel(const Level& sourceLevel, int toSelect,
                                                engine::Action onSelectCompleted) {
    SelectIngredientsForLevel(sourceLevel, toSelect, std::move(onSelectCompleted));
    btns.Add(*noThxTemplate, [this] { ClickedNoThx(); });
}

void UI_SelectIngredient::Setup(int ingredientSetupIdx, MakeupApplicationType mt) {
    const MeshAssets::Ingredients candidates = Candidates(ingredientSetupIdx, mt);
    if (candidates.empty()) engine::log::Error("Compatability not setup for: {}", engine::EnumName(mt));
    IngredientOffer().ReportImpression();

    btns.Clear();
    for (const engine::Ref<Ingredient>& ingredient : candidates) AddButton(ingredient);
}

void UI_SelectIngredient::AddButton(engine::Ref<Ingredient> ingredient) {
    std::optional<RewardedOffer> offer;
    if (ingredient->isRVIngredient) offer = IngredientOffer(ingredient->object().Name());
    const engine::Button& button = btns.Add(*btnTemplate, ingredient->ingredientIcon, offer,
                                            [this, ingredient] { ClickedIngredient(ingredient); });
    if (button.IsInteractable()) return;
    for (const auto& picture : button.object().GetComponentsInChildren<engine::Picture>())
        picture->SetColor(kUnavailableTint);
}

void UI_SelectIngredient::ClickedIngredient(engine::Ref<Ingredient> ingr) {
    selectedIngredient = ingr;
    ClickedConfirmSelection();
    SoundManager::PlaySound(SoundNames::Pop);
}

// The picker stays shown, to leave with its popup.
void UI_SelectIngredient::ClickedConfirmSelection() {
    selectedIngredients = {{currentIngredientIdx, selectedIngredient->object().Name()}};
    onSelectCompleted();
}

void UI_SelectIngredient::ClickedNoThx() {
    selectedIngredients.clear();
    onSelectCompleted();
}

}  // namespace game
