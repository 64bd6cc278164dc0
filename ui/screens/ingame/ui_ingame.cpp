/*
 * Runs the hint hand, the ingredient's name, the fill bar and its verdicts during play. OnFrame
 * works out the due hint from the stored mode, the pointer and lastHideTime, shows it, and only
 * then updates the pointer's speed, so the shake test sees the speed of the frame before. The
 * ingredient calls set currentIngredient, whose progress can end a hint and whose change ends the
 * wait for one. All verdicts share one object and one timer, so a new one replaces the last.
 */
#include "ui/screens/ingame/ui_ingame.h"

#include "core/framework/routines/routine_helper.h"
#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/ingame/ui_progress_dots.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"

namespace game {
namespace {

constexpr float kHintCooldown = 1;
constexpr float kWellPastCooldown = 3;
constexpr float kLongPastCooldown = 10;
constexpr float kAsGoodAsDone = 0.999f;

// The pointer's speed is in hundredths of the screen's height, and dies away.
constexpr float kSpeedKeptPerFrame = 0.975f;
// Below this the pointer counts as still. A velocity of 0.01 that gets no more movement falls
// under it after 182 frames, since 0.975 to that power is about 0.00998.
constexpr float kStillSpeed = 0.0001f;

// The fill bar's zones.
constexpr float kLeastFill = 0.0001f;
constexpr float kPerfectFrom = 1.25f;
constexpr float kPerfectUntil = 1.75f;
constexpr float kFeedbackTime = 2;

bool IsPickerUp() {
    const auto picker = CanvasController::Instance()->GetPopup<UI_BonusLevelSelect>();
    return picker && picker->IsActiveAndEnabled();
}

const char* ActionName(BowlAction action) {
    switch (action) {
        case BowlAction::DropIn: return "Put in";
        case BowlAction::Shake: return "Shake";
        case BowlAction::Hold: return "Hold";
        default: return "";
    }
}

}  // namespace

void UI_Ingame::Describe(engine::Schema<UI_Ingame>& schema) {
    schema.Base<UI_Panel>();
    schema.Field("tutorialTap", &UI_Ingame::tutorialTap);
    schema.Field("tutorialSwipe", &UI_Ingame::tutorialSwipe);
    schema.Field("tutorialSwipeHorizontal", &UI_Ingame::tutorialSwipeHorizontal);
    schema.Field("tutorialHold", &UI_Ingame::tutorialHold);
    schema.Field("tutorialShake", &UI_Ingame::tutorialShake);
    schema.Field("headerText", &UI_Ingame::headerText);
    schema.Field("ingredientDisplayName", &UI_Ingame::ingredientDisplayName);
    schema.Field("blenderProgressPivot", &UI_Ingame::blenderProgressPivot);
    schema.Field("blenderProgressFill", &UI_Ingame::blenderProgressFill);
    schema.Field("halfwayFillValue", &UI_Ingame::halfwayFillValue);
    schema.Field("blenderProgressFeedback", &UI_Ingame::blenderProgressFeedback);
    schema.Field("blenderProgressFeedbackAnim", &UI_Ingame::blenderProgressFeedbackAnim);
    schema.Field("verdictBadges", &UI_Ingame::verdictBadges);
    schema.Field("regularSliderGo", &UI_Ingame::regularSliderGo);
    schema.Field("regularSlider", &UI_Ingame::regularSlider);
    schema.Field("regularText", &UI_Ingame::regularText);
    schema.Field("aniStepsGo", &UI_Ingame::aniStepsGo);
    schema.Field("animStepsSliderGo", &UI_Ingame::animStepsSliderGo);
    schema.Field("animStepsSlider", &UI_Ingame::animStepsSlider);
    schema.Field("animStepsCount", &UI_Ingame::animStepsCount);
    schema.Field("animStepsType", &UI_Ingame::animStepsType);
    schema.Operation("ClickedPause", &UI_Ingame::ClickedPause);
}

UI_Ingame& UI_Ingame::Panel() {
    // The static calls come through here and the result is dereferenced at once, so the canvas
    // controller must hold this panel before the first of them.
    return *CanvasController::Instance()->GetPanel<UI_Ingame>();
}

UI_ProgressDots& UI_Ingame::ProgressDots() {
    return *Panel().object().GetComponentInChildren<UI_ProgressDots>(engine::Search::IncludeInactive);
}

void UI_Ingame::OnElementShown() {
    // A press left over from an earlier showing must not pair with a release in this one.
    pressed = false;
    UI_Panel::OnElementShown();
    Level::OnLevelStateChanged().Subscribe(this, &UI_Ingame::LevelStateChanged);

    for (const auto& hidden : {aniStepsGo, regularSliderGo, blenderProgressPivot}) hidden->SetActive(false);
    blenderProgressFeedbackAnim->object().SetActive(false);
    for (const auto& label : {regularText, ingredientDisplayName, headerText}) label->SetText("");
}

void UI_Ingame::OnDisabled() {
    Level::OnLevelStateChanged().Unsubscribe(this);
}

void UI_Ingame::LevelStateChanged(LevelState, LevelState) {
    headerText->SetText("");
}

void UI_Ingame::ClickedPause() {
    // The settings would take the picker's place, and nothing would bring it back.
    if (!IsPickerUp()) CanvasController::Instance()->Open(Popups::Settings);
}

void UI_Ingame::OnFrame() {
    ShowHint(DueHint());
    // The panel is made transparent and not inactive, so that OnFrame keeps running and can bring
    // it back when the picker goes.
    object().GetComponent<engine::CanvasGroup>()->SetAlpha(IsPickerUp() ? 0 : 1);
    for (const auto& effect : object().GetComponentsInChildren<engine::ParticleSystem>()) effect->Stop();
    TrackPointerSpeed();
}

// A picker that opens together with the panel must outdo the panel's own fading in.
void UI_Ingame::OnLateFrame() {
    if (IsPickerUp()) object().GetComponent<engine::CanvasGroup>()->SetAlpha(0);
}

UI_Ingame::TutorialMode UI_Ingame::DueHint() {
    const bool isDone = currentIngredient && currentIngredient->totalCompletionProgress() >= kAsGoodAsDone;
    // The press is dropped along with the hint. Otherwise its release could come after the next
    // mode is set and start the wait again.
    if (tutorialMode == TutorialMode::None || isDone) {
        pressed = false;
        return TutorialMode::None;
    }

    if (engine::input::PointerWentDown()) pressed = true;
    // Only a release whose press was noted above starts the cooldown. The flag is cleared in the
    // same step, and is left alone in frames without a release.
    if (engine::input::PointerWentUp() && std::exchange(pressed, false)) lastHideTime = engine::time::Now();

    // A held pointer hides the hint at once. After a release at 20.0 seconds it may return when
    // the clock has passed 21.0.
    const bool isIdle = !engine::input::PointerIsHeld() && lastHideTime < engine::time::Now() - kHintCooldown;
    // A shaking player lifts the finger or turns between strokes, so here the speed must have died
    // away too.
    const bool isShaking = tutorialMode == TutorialMode::Shake && engine::Length(inputVelocity) >= kStillSpeed;
    return isIdle && !isShaking ? tutorialMode : TutorialMode::None;
}

void UI_Ingame::ShowHint(TutorialMode hint) const {
    tutorialTap->SetActive(hint == TutorialMode::Tap);
    tutorialSwipe->SetActive(hint == TutorialMode::Swipe);
    tutorialSwipeHorizontal->SetActive(hint == TutorialMode::Swipe_Horizontal);
    tutorialHold->SetActive(hint == TutorialMode::Hold);
    tutorialShake->SetActive(hint == TutorialMode::Shake);
}

void UI_Ingame::TrackPointerSpeed() {
    const engine::Vec2 pointer = engine::input::PointerPosition();
    // Dividing by the height makes a stroke count the same at any resolution: 108 pixels on a
    // screen 1080 high are 10 units. The exchange stores the new position while the old one is
    // subtracted.
    const engine::Vec2 moved = (pointer - std::exchange(lastInput, pointer)) * (100.0f / engine::screen::Height());
    // From rest, 10 units within a frame of 0.02 seconds add 0.2, of which 0.195 is kept.
    inputVelocity = (inputVelocity + moved * engine::time::FrameTime()) * kSpeedKeptPerFrame;
}

void UI_Ingame::NoCooldownForTutorial() {
    // Ten seconds back is far beyond the cooldown of one, so no wait is left.
    lastHideTime = engine::time::Now() - kLongPastCooldown;
}

void UI_Ingame::DoSetTutorialMode(TutorialMode newTutorialMode, float delayBeforeShow) {
    tutorialMode = newTutorialMode;
    // Places the start of the cooldown so that it runs out after the delay. At 50 seconds with a
    // delay of 2 this gives 51, and the hint is due once the clock has passed 52.
    lastHideTime = engine::time::Now() - kHintCooldown + delayBeforeShow;
}

void UI_Ingame::SetCurrentIngredient(engine::Ref<Ingredient> ingredient) {
    currentIngredient = ingredient;
    // A change of ingredient, also to none, ends the wait. It overwrites a delay given to
    // DoSetTutorialMode, so a delay that should hold has to be set after this call.
    lastHideTime = engine::time::Now() - kWellPastCooldown;
}

void UI_Ingame::PickupIngredient(const Ingredient& ingredient) {
    ingredientDisplayName->SetText(ingredient.DisplayName());
}

void UI_Ingame::PutDownIngredient() {
    ingredientDisplayName->SetText("");
}

void UI_Ingame::StartRegular(Ingredient& ingredient) {
    SetCurrentIngredient(ingredient);
    ProgressRegular(0);
    regularText->SetText(ActionName(ingredient.bowlAction));
}

void UI_Ingame::ProgressRegular(float progress) {
    regularSliderGo->SetActive(false);
    regularSlider->SetFillAmount(progress);
}

void UI_Ingame::StopRegular() {
    SetCurrentIngredient(nullptr);
    regularSliderGo->SetActive(false);
    regularText->SetText("");
}

void UI_Ingame::InitAnimSteps(Ingredient& ingredient, int totalSteps) {
    SetCurrentIngredient(ingredient);
    // Has to be set before CompletedAnimStep below, which prints it: three steps start as "0 / 3".
    totalCount = totalSteps;
    aniStepsGo->SetActive(false);
    animStepsSliderGo->SetActive(ingredient.animationStepsType != AnimationStepsType::Tap);
    animStepsType->SetText(std::string(engine::EnumName(ingredient.animationStepsType)));
    CompletedAnimStep(0);
}

void UI_Ingame::CompletedAnimStep(int currentStep) {
    animStepsCount->SetText(fmt::format("{} / {}", currentStep, totalCount));
    // The slider is emptied for the next step only. With three steps, completing the second resets
    // it, and completing the third leaves it as it is.
    if (currentStep < totalCount) ProgressAnimStep(0);
}

void UI_Ingame::ProgressAnimStep(float progress) {
    animStepsSlider->SetFillAmount(progress);
}

void UI_Ingame::FinishAnimSteps() {
    SetCurrentIngredient(nullptr);
    aniStepsGo->SetActive(false);
}

void UI_Ingame::ToggleBlenderFill(bool b) {
    // Asking again for the present state must not empty a bar that is being filled.
    if (blenderProgressPivot->IsActive() == b) return;
    SetBlenderFill(0);
    blenderProgressPivot->SetActive(b);
}

void UI_Ingame::SetBlenderFill(float v) {
    // Two clamped parts meet at a value of 1, the first filling the bar up to halfwayFillValue and
    // the second the rest. With 0.455, a value of 0.5 fills 0.2275, 1 fills 0.455, 1.5 fills
    // 0.7275, and 2 or more fills it all.
    blenderProgressFill->SetFillAmount(engine::Clamp01(v) * halfwayFillValue +
                                       engine::Clamp01(v - 1) * (1 - halfwayFillValue));
}

void UI_Ingame::FeedbackBlenderFill(float v) {
    // A bar that was hardly filled gets no verdict.
    if (v <= kLeastFill) return;

    // Each bound belongs to the verdict after it: exactly 1 is too early, 1.25 is perfect and 1.75
    // is too much.
    if (v < 1) return ShowFeedback("继续", "KeepGoing");
    if (v < kPerfectFrom) return ShowFeedback("太早了", "TooEarly");
    if (v < kPerfectUntil) return ShowFeedback("完美！", "Perfect");
    ShowFeedback("太多了", "TooMuch");
}

void UI_Ingame::FeedbackRequestedIngredient(bool success) {
    ShowFeedback(success ? "Correct!" : "Wrong!");
}

void UI_Ingame::ShowFeedback(const std::string& text, std::string_view badge) {
    engine::log::Error("Feedback!");
    engine::Object& feedback = blenderProgressFeedbackAnim->object();
    blenderProgressFeedback->SetText(text);
    verdictBadges->SetActive(!badge.empty());
    // The badge is matched by object name, so renaming a child of verdictBadges without changing
    // the string leaves its verdict without a picture.
    for (const auto& picture : verdictBadges->Children()) picture->SetActive(picture->Name() == badge);
    feedback.SetActive(true);
    blenderProgressFeedbackAnim->Play("FeedbackBounce");

    // The timer of the verdict before has to go first. With verdicts at 0 and 1.5 seconds, it
    // would hide the second at 2, after half a second in place of two.
    RoutineHelper::StopRoutine(currentFeedbackRoutine);
    currentFeedbackRoutine =
        RoutineHelper::For(this).DelayedCall(kFeedbackTime, [&feedback] { feedback.SetActive(false); });
}

}  // namespace game
