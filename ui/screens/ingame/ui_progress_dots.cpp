/*
 * Lays out a strip of dots with their icons and runs a bar up to the share of steps done.
 * OnEnabled resets the strip, the first Setup after that sizes it, and RefreshIcons can then
 * redraw it without losing progress. completedCount decides both which group dots are coloured on
 * a redraw and how far the bar goes.
 */
#include "ui/screens/ingame/ui_progress_dots.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/gui/picture.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {
namespace {

constexpr int kClosingDots = 2;  ///< The product and the client.
constexpr float kFillTime = 1;

std::shared_ptr<engine::Sprite> IconOf(const Level::IngredientSetup& setup) {
    const MeshAssets::IngredientData* data = MeshAssets::GetIngredientData(setup.ingredientType);
    return data ? data->template_->ingredientIcon : nullptr;
}

}  // namespace

void UI_ProgressDots::Describe(engine::Schema<UI_ProgressDots>& schema) {
    schema.Field("elementTemplate", &UI_ProgressDots::elementTemplate);
    schema.Field("progressbarFill", &UI_ProgressDots::progressbarFill);
}

void UI_ProgressDots::OnEnabled() {
    isInitialized = false;
    EmptyBar();
    elementTemplate->object().SetActive(false);
    for (const auto& dot : dots) dot->object().SetActive(false);
}

void UI_ProgressDots::EmptyBar() {
    RoutineHelper::StopRoutine(progressbarFillRoutine);
    progressbarFill->SetFillAmount(0);
    completedCount = 0;
}

void UI_ProgressDots::Setup(const std::vector<LevelRecords::IngredientGroupDataFull>& ingredientGroupsFull) {
    // Later calls in the same showing stop here, which keeps the bar and completedCount.
    if (std::exchange(isInitialized, true)) return;

    EmptyBar();
    dots.Resize(*elementTemplate, static_cast<int>(ingredientGroupsFull.size()) + kClosingDots);
    ShowIcons();
}

void UI_ProgressDots::RefreshIcons() {
    // ShowIcons indexes the closing dots, so the strip must be laid out first.
    Setup(GameManager::CurrentLevel()->ingredientDataFull());
    ShowIcons();
}

void UI_ProgressDots::ShowIcons() {
    const Level& level = *GameManager::CurrentLevel();
    const auto groups = level.ingredientSetupGroups();
    const int groupCount = dots.Count() - kClosingDots;
    for (int i = 0; i < groupCount; ++i) {
        const Level::IngredientSetup& first = groups.at(i).at(0);
        const bool isChosen = level.levelType == LevelType::Bonus || first.playerSelectsIngredient;
        // Only groups after the current one are hidden. In a bonus level at group 1, groups 0 and
        // 1 show icons and group 2 a plus.
        const bool isUnknown = isChosen && i > level.currentIngredientSetupGroupIdx;
        dots[i].Setup(isUnknown ? ColorStyles::Instance().ingredientIconPlus : IconOf(first), isUnknown, false);
        // Setup leaves a picture grey, so finished groups are coloured again here, without
        // effects.
        SetDot(i, isUnknown || i < completedCount, false);
    }
    dots[groupCount].Setup(level.clientRequestInfo.makeUpIcon, false, false);
    dots[groupCount + 1].Setup(level.clientRequestInfo.bodyPartIcon, false, false);
}

void UI_ProgressDots::OnCompletedIngredientGroup(int idx) {
    // Without dots the share below would divide by zero.
    if (dots.Count() == 0) return;

    SetDot(idx, true, true);
    // Taken from idx and not counted up, so reporting a group twice does no harm. With three
    // groups there are five dots, and idx 1 sends the bar to 2 / 5, or 0.4.
    completedCount = idx + 1;
    RoutineHelper::StopRoutine(progressbarFillRoutine);
    progressbarFillRoutine = RoutineHelper::For(this).Lerp(
        progressbarFill->FillAmount(), static_cast<float>(completedCount) / dots.Count(), kFillTime, kLinearBlend,
        [this](float fill) { progressbarFill->SetFillAmount(fill); });
}

void UI_ProgressDots::SetDot(int i, bool complete, bool playAnim) {
    if (i >= 0 && i < dots.Count()) dots[i].SetGreyScale(!complete, playAnim);
}

void UI_ProgressDots::RemoveDot(int v) {
    if (v >= 0 && v < dots.Count()) dots.Remove(v);
}

}  // namespace game
