/*
 * Offers ingredients for one step of a level and keeps the choice in selectedIngredients until the
 * next offer. Both selection methods go through Offer, which resets the state and has Setup make
 * the buttons. A click leads through ClickedIngredient to ClickedConfirmSelection, or to
 * ClickedNoThx where declining is allowed, and either way onSelectCompleted is called at the end.
 * The caller then reads the list, which holds one entry or, after declining, none. Outside bonus
 * levels a client's request may be shown alongside, and the click is judged against it.
 */
#include "ui/screens/pickers/ui_select_ingredient.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/gui/picture.h"
#include "level/ingredient/ingredient.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/pickers/picker_offer.h"

namespace game {
namespace {

constexpr engine::Color kUnavailableTint{0.78f, 0.78f, 0.78f, 0.5f};

RewardedOffer IngredientOffer(std::string name = {}) {
    return PickerOffer("choose_ingredient", GameManager::AwardType::ingredient, std::move(name));
}

// On a bonus level the kind and the step pick from the whole catalogue. Elsewhere both arguments
// are ignored and the group of the running step decides; without such a group the list is empty.
MeshAssets::Ingredients Candidates(int ingredientSetupIdx, MakeupApplicationType mt) {
    Level& level = *GameManager::CurrentLevel();
    const MeshAssets& catalogue = MeshAssets::Instance();
    if (level.levelType == LevelType::Bonus) return catalogue.GetCompatibleIngredients(mt, ingredientSetupIdx);

    const MeshAssets::IngredientGroup* group =
        catalogue.GetIngredientGroup(level.currentIngredientSetup().selectionGroupName);
    return group ? group->ingredients : MeshAssets::Ingredients();
}

// A step left to the player starts with its group's first ingredient, any other with its authored
// type, which must be in the catalogue.
engine::Ref<Ingredient> DefaultOf(const Level::IngredientSetup& step) {
    const MeshAssets::IngredientGroup* group = MeshAssets::Instance().GetIngredientGroup(step.selectionGroupName);
    if (step.playerSelectsIngredient && group && !group->ingredients.empty()) return group->ingredients.front();
    return MeshAssets::GetIngredientData(step.ingredientType)->template_;
}

}  // namespace

void UI_SelectIngredient::Describe(engine::Schema<UI_SelectIngredient>& schema) {
    schema.Field("btnTemplate", &UI_SelectIngredient::btnTemplate);
    schema.Field("noThxTemplate", &UI_SelectIngredient::noThxTemplate);
    schema.Field("requestedIngredientPivot", &UI_SelectIngredient::requestedIngredientPivot);
    schema.Field("requestedIngredientIcon", &UI_SelectIngredient::requestedIngredientIcon);
    schema.Field("requestedIngredientCustomerIcon", &UI_SelectIngredient::requestedIngredientCustomerIcon);
}

void UI_SelectIngredient::SelectIngredientsForLevel(const Level& sourceLevel, int toSelect,
                                                    engine::Action onSelectCompleted) {
    // Comes first, because Offer clears any earlier request.
    Offer(sourceLevel, toSelect, std::move(onSelectCompleted), false);
    const Level::IngredientSetup& step = sourceLevel.ingredientSetups.at(toSelect);
    const bool takesRequests =
        LevelAssets::CurrentFunnel().requestIngredient && sourceLevel.levelType != LevelType::Bonus;
    if (takesRequests && step.playerSelectsIngredient && step.useRequestedSelection) {
        ShowRequest(sourceLevel, step.requestedSelection);
    }
}

void UI_SelectIngredient::ShowRequest(const Level& sourceLevel, const std::string& ingredientName) {
    // Kept for ClickedIngredient, which compares it with the clicked object's name.
    requestedIngredientName = ingredientName;
    requestedIngredientIcon->SetSprite(MeshAssets::GetIngredientData(ingredientName)->template_->ingredientIcon);
    requestedIngredientCustomerIcon->SetSprite(sourceLevel.clientRequestInfo.clientAvatar);
    requestedIngredientPivot->SetActive(true);
}

void UI_SelectIngredient::HideRequest() const {
    requestedIngredientPivot->SetActive(false);
}

// Clears the last choice, so whoever needs it must have read it by now.
void UI_SelectIngredient::Offer(const Level& sourceLevel, int toSelect, engine::Action onSelectCompleted,
                                bool addNoThxBtn) {
    HideRequest();
    requestedIngredientName.clear();
    selectedIngredients.clear();
    object().SetActive(true);
    this->onSelectCompleted = std::move(onSelectCompleted);
    currentIngredientIdx = toSelect;
    Setup(DefaultOf(sourceLevel.ingredientSetups.at(toSelect)), toSelect, sourceLevel.makeupApplicationType,
          addNoThxBtn);
}

void UI_SelectIngredient::SelectGlitterForLevel(const Level& sourceLevel, int toSelect,
                                                engine::Action onSelectCompleted) {
    Offer(sourceLevel, toSelect, std::move(onSelectCompleted), true);
}

void UI_SelectIngredient::Setup(engine::Ref<Ingredient> orig, int ingredientSetupIdx, MakeupApplicationType mt,
                                bool addNoThxBtn) {
    // Stands as the selection until a button is clicked.
    selectedIngredient = orig;
    const MeshAssets::Ingredients candidates = Candidates(ingredientSetupIdx, mt);
    // Reported without stopping: no ingredient button appears, though a button to decline still
    // can.
    if (candidates.empty()) engine::log::Error("Compatability not setup for: {}", engine::EnumName(mt));
    IngredientOffer().ReportImpression();

    btns.Clear();
    for (const engine::Ref<Ingredient>& ingredient : candidates) AddButton(ingredient);
    if (addNoThxBtn) btns.Add(*noThxTemplate, [this] { ClickedNoThx(); });
}

void UI_SelectIngredient::AddButton(engine::Ref<Ingredient> ingredient) {
    std::optional<RewardedOffer> offer;
    if (ingredient->isRVIngredient) offer = IngredientOffer(ingredient->object().Name());
    engine::Button& button = btns.Add(*btnTemplate, ingredient->ingredientIcon, offer,
                                      [this, ingredient] { ClickedIngredient(ingredient); });
    // Whether the choice is available is read off the new button before the last line makes it
    // interactable again. The other way round, nothing would be tinted.
    if (!button.IsInteractable()) {
        for (const auto& picture : button.object().GetComponentsInChildren<engine::Picture>())
            picture->SetColor(kUnavailableTint);
    }
    button.SetInteractable(true);  // Until the next frame's refresh.
}

void UI_SelectIngredient::ClickedIngredient(engine::Ref<Ingredient> ingr) {
    HideRequest();
    // An empty name means there was no request. HideRequest leaves the name alone, so the test
    // still works here. A wrong choice gets its feedback but is accepted like a right one.
    if (!requestedIngredientName.empty()) {
        const bool isCorrect = ingr->object().Name() == requestedIngredientName;
        UI_Ingame::Panel().FeedbackRequestedIngredient(isCorrect);
        engine::log::Error("{}", isCorrect ? "Selected correct ingredient" : "Selected wrong ingredient");
    }
    selectedIngredient = ingr;
    UnsetSelected();
    ClickedConfirmSelection();
    SoundManager::PlaySound(SoundNames::Pop);
}

void UI_SelectIngredient::ClickedConfirmSelection() {
    HideRequest();
    // Offer emptied the list, so this is its one entry: for step 1 it holds 1 and the object's
    // name.
    selectedIngredients.push_back({currentIngredientIdx, selectedIngredient->object().Name()});
    object().SetActive(false);
    onSelectCompleted();
}

// The picker stays shown until its popup has closed.
void UI_SelectIngredient::ClickedNoThx() {
    HideRequest();
    // The empty list is how the caller learns that the step was declined.
    selectedIngredients.clear();
    UnsetSelected();
    onSelectCompleted();
}

void UI_SelectIngredient::UnsetSelected() const {
    for (const engine::Ref<engine::Button>& button : btns) ButtonSetSelected(*button, false);
}

}  // namespace game
