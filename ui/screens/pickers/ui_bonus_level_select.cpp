/*
 * Runs one popup that shows kinds of makeup, ingredients or containers. Each way in calls ShowFace
 * first, which finds the child pickers and switches the right one on, then prepares that picker
 * and opens the popup. Choosing a kind swaps the running level and goes straight on to the
 * ingredient picker within the same popup. Ingredients come back through the picker's
 * selectedIngredients, whereas the container picker changes the level itself.
 */
#include "ui/screens/pickers/ui_bonus_level_select.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"
#include "ui/screens/pickers/ui_select_container.h"
#include "ui/screens/pickers/ui_select_ingredient.h"

namespace game {
namespace {

/// The step that the player may leave out.
constexpr int kGlitterStep = 2;

// Kept outside the popup, so that the static accessors can read it without an instance.
// SelectIngredient writes both fields together; until then they read false and 0.
struct LastSelection {
    bool isSelectingIngredient = false;
    int ingredientIdxToSelect = 0;
};

// Null for a kind without a bonus level, which makes ClickedChoose load nothing.
engine::Ref<Level> BonusLevelOf(MakeupApplicationType type) {
    const LevelAssets& assets = LevelAssets::Instance();
    switch (type) {
        case MakeupApplicationType::Eyes: return assets.eyeshadowLevel;
        case MakeupApplicationType::Lips: return assets.lipstickLevel;
        case MakeupApplicationType::Cheeks: return assets.blushLevel;
        case MakeupApplicationType::Face: return assets.faceMaskLevel;
        default: return nullptr;
    }
}

}  // namespace

void UI_BonusLevelSelect::Describe(engine::Schema<UI_BonusLevelSelect>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("tintBG", &UI_BonusLevelSelect::tintBG);
    schema.Field("makeupTypes", &UI_BonusLevelSelect::makeupTypes);
    schema.Field("checkmarkLipstick", &UI_BonusLevelSelect::checkmarkLipstick);
    schema.Field("checkmarkEyeshadow", &UI_BonusLevelSelect::checkmarkEyeshadow);
    schema.Field("checkmarkBlush", &UI_BonusLevelSelect::checkmarkBlush);
    schema.Field("checkmarkFacemask", &UI_BonusLevelSelect::checkmarkFacemask);
    schema.Field("header", &UI_BonusLevelSelect::header);
    schema.Field("topUIBG", &UI_BonusLevelSelect::topUIBG);
    schema.Operation("ClickedLipstick", &UI_BonusLevelSelect::ClickedLipstick);
    schema.Operation("ClickedEyeshadow", &UI_BonusLevelSelect::ClickedEyeshadow);
    schema.Operation("ClickedBlush", &UI_BonusLevelSelect::ClickedBlush);
    schema.Operation("ClickedFaceMask", &UI_BonusLevelSelect::ClickedFaceMask);
    schema.Operation("ClickedChoose", &UI_BonusLevelSelect::ClickedChoose);
}

bool UI_BonusLevelSelect::isSelectingIngredient() {
    return engine::Service<LastSelection>().isSelectingIngredient;
}

int UI_BonusLevelSelect::ingredientIdxToSelect() {
    return engine::Service<LastSelection>().ingredientIdxToSelect;
}

void UI_BonusLevelSelect::SelectApplicationAndFirstIngredient() {
    ShowFace(Face::Kinds, "选择你的化妆品");
    topUIBG->SetColor(engine::kWhite);
    // The running level's own kind is ticked at first, so mt has to be set before ToggleCheckmark
    // reads it.
    mt = GameManager::CurrentLevel()->makeupApplicationType;
    ToggleCheckmark();
    CanvasController::Instance()->Open(Popups::BonusLevelSelect);
}

// Only moves the tick; the level is not touched until ClickedChoose.
void UI_BonusLevelSelect::Tick(MakeupApplicationType type) {
    mt = type;
    ToggleCheckmark();
    SoundManager::PlaySound(SoundNames::Pop);
}

void UI_BonusLevelSelect::ToggleCheckmark() const {
    checkmarkLipstick->SetActive(mt == MakeupApplicationType::Lips);
    checkmarkEyeshadow->SetActive(mt == MakeupApplicationType::Eyes);
    checkmarkBlush->SetActive(mt == MakeupApplicationType::Cheeks);
    checkmarkFacemask->SetActive(mt == MakeupApplicationType::Face);
}

// Another kind than the four leaves the kinds shown, though under the title of the ingredients.
void UI_BonusLevelSelect::ClickedChoose() {
    tintBG->SetActive(false);
    SoundManager::PlaySound(SoundNames::Pop);
    if (const engine::Ref<Level> lvl = BonusLevelOf(mt)) LoadLevel(lvl);
    topUIBG->SetColor({0, 0, 0, 0});
    header->SetText("选择起始原料");
}

void UI_BonusLevelSelect::LoadLevel(engine::Ref<Level> lvl) {
    makeupTypes->SetActive(false);
    // The override comes before the load that is to use it, and the load before the picker, which
    // takes its candidates from the current level. The picker also switches itself on here, as
    // ShowFace had left it off for the kinds.
    GameController::SetOverrideLevel(lvl);
    GameManager::Instance()->LoadLevel();
    selectIngredient->SelectIngredientsForLevel(*lvl, 0, [this] { StartWithFirstIngredient(); });
}

void UI_BonusLevelSelect::StartWithFirstIngredient() {
    Level::SetSnappedToControllerOnStart(false);
    // There is an entry at 0 because this use of the picker adds no button to decline. The level
    // gets its ingredient before it starts.
    GameManager::CurrentLevel()->ingredientSetups.at(0).ingredientType =
        selectIngredient->selectedIngredients.at(0).newIngredient;
    Close([] { GameManager::Instance()->StartLevel(true); });
}

void UI_BonusLevelSelect::SelectIngredient(int ingredientIdx) {
    ShowFace(Face::Ingredients, "选择下一种原料");
    topUIBG->SetColor({1, 1, 1, 0});
    engine::Service<LastSelection>() = {true, ingredientIdx};

    const Level& level = *GameManager::CurrentLevel();
    // The choice closes the popup, and the hand-over waits until it has closed. The picker keeps
    // its list until the next offer, so the choice is still there by then.
    const engine::Action onChosen = [this] { Close([this] { HandOverIngredient(); }); };
    // Index 2, the third step, gets a button to decline, after which the level receives an empty
    // list.
    if (ingredientIdx == kGlitterStep) {
        selectIngredient->SelectGlitterForLevel(level, ingredientIdx, onChosen);
    } else {
        selectIngredient->SelectIngredientsForLevel(level, ingredientIdx, onChosen);
    }
    CanvasController::Instance()->Open(Popups::BonusLevelSelect);
}

void UI_BonusLevelSelect::HandOverIngredient() {
    GameManager::CurrentLevel()->SelectedCustomIngredients(selectIngredient->selectedIngredients);
    const engine::Object& display = CanvasController::Instance()->GetPanel<UI_Ingame>()->object();
    // Follows the hand-over, so that the dots are refreshed with the choice already in the level.
    display.GetComponentInChildren<UI_ProgressDots>(engine::Search::IncludeInactive)->RefreshIcons();
}

void UI_BonusLevelSelect::SelectContainer() {
    ShowFace(Face::Containers, "选择容器");
    // The picker calls this before it changes the level, so the popup starts to close first.
    selectContainer->Setup([this] { Close(); });
    CanvasController::Instance()->Open(Popups::BonusLevelSelect);
}

void UI_BonusLevelSelect::ShowFace(Face face, std::string title) {
    // Looked up before anything else, since the callers use these references right after ShowFace.
    // Inactive children count too, because an earlier face may have switched the picker off.
    selectIngredient = object().GetComponentInChildren<UI_SelectIngredient>(engine::Search::IncludeInactive);
    selectContainer = object().GetComponentInChildren<UI_SelectContainer>(engine::Search::IncludeInactive);

    header->SetText(std::move(title));
    selectIngredient->HideRequest();
    tintBG->SetActive(face == Face::Kinds);
    makeupTypes->SetActive(face == Face::Kinds);
    selectIngredient->object().SetActive(face == Face::Ingredients);
    selectContainer->object().SetActive(face == Face::Containers);
}

}  // namespace game
