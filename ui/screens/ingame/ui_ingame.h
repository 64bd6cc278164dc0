#pragma once

#include <string>

#include "level/level_enums.h"
#include "ui/framework/ui_element_base.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class Ingredient;
class UI_ProgressDots;

/// What is on the screen while a level is played: a hand that shows an idle player what to do, the name of the
/// ingredient in hand, the fill bar with its verdicts, and the pause button. The static calls work while it is hidden.
class UI_Ingame : public UI_Panel {
public:
    enum class TutorialMode { None, Tap, Swipe, Swipe_Horizontal, Hold, Shake };

    static void Describe(engine::Schema<UI_Ingame>& schema);

    static UI_Ingame& Panel();
    static UI_ProgressDots& ProgressDots();

    static void OnStartRegular(Ingredient& ingredient) { Panel().StartRegular(ingredient); }
    static void OnProgressRegular(Ingredient&, float progress) { Panel().ProgressRegular(progress); }
    static void OnStopRegular(Ingredient&) { Panel().StopRegular(); }
    static void OnInitAnimSteps(Ingredient& ingredient, int steps) { Panel().InitAnimSteps(ingredient, steps); }
    static void OnCompletedAnimStep(Ingredient&, int currentStep) { Panel().CompletedAnimStep(currentStep); }
    static void OnProgressAnimStep(Ingredient&, float progress) { Panel().ProgressAnimStep(progress); }
    static void OnFinishAnimSteps(Ingredient&) { Panel().FinishAnimSteps(); }
    static void OnPickupIngredient(Ingredient& ingredient) { Panel().PickupIngredient(ingredient); }
    static void OnPutDownIngredient(Ingredient&) { Panel().PutDownIngredient(); }
    static void OnNoCooldownForTutorial() { Panel().NoCooldownForTutorial(); }
    static void SetTutorialMode(TutorialMode newTutorialMode, float delayBeforeShow = 0) {
        Panel().DoSetTutorialMode(newTutorialMode, delayBeforeShow);
    }

    // The fill bar runs from 0 to 2; the work is done at 1.
    void ToggleBlenderFill(bool b);
    void SetBlenderFill(float v);
    /// Tells the player how good a moment that was to stop.
    void FeedbackBlenderFill(float v);
    void FeedbackRequestedIngredient(bool success);
    void ClickedPause();

    TutorialMode tutorialMode = TutorialMode::None;

private:
    void OnElementShown() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void StartRegular(Ingredient& ingredient);
    void ProgressRegular(float progress);
    void StopRegular();
    void InitAnimSteps(Ingredient& ingredient, int totalSteps);
    void CompletedAnimStep(int currentStep);
    void ProgressAnimStep(float progress);
    void FinishAnimSteps();
    void PickupIngredient(const Ingredient& ingredient);
    void PutDownIngredient();
    void NoCooldownForTutorial();
    void DoSetTutorialMode(TutorialMode newTutorialMode, float delayBeforeShow);
    void LevelStateChanged(LevelState oldState, LevelState newState);

    void SetCurrentIngredient(engine::Ref<Ingredient> ingredient);
    /// None while the player is busy, or has been a moment ago.
    TutorialMode DueHint();
    void ShowHint(TutorialMode hint) const;
    void TrackPointerSpeed();
    /// `badge` names the picture that goes beside a word in Chinese; none goes beside one in English.
    void ShowFeedback(const std::string& text, std::string_view badge = {});

    engine::Ref<engine::Object> tutorialTap;
    engine::Ref<engine::Object> tutorialSwipe;
    engine::Ref<engine::Object> tutorialSwipeHorizontal;
    engine::Ref<engine::Object> tutorialHold;
    engine::Ref<engine::Object> tutorialShake;
    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::Label> ingredientDisplayName;
    engine::Ref<engine::Object> blenderProgressPivot;
    engine::Ref<engine::Picture> blenderProgressFill;
    float halfwayFillValue = 0.455f;  ///< The share of the bar that a value of 1 fills.
    engine::Ref<engine::Label> blenderProgressFeedback;
    engine::Ref<engine::Animator> blenderProgressFeedbackAnim;
    engine::Ref<engine::Object> verdictBadges;  ///< Its children are the pictures that can go beside a verdict.

    // Two displays that are kept up to date, and hidden.
    engine::Ref<engine::Object> regularSliderGo;
    engine::Ref<engine::Picture> regularSlider;
    engine::Ref<engine::Label> regularText;
    engine::Ref<engine::Object> aniStepsGo;
    engine::Ref<engine::Object> animStepsSliderGo;
    engine::Ref<engine::Picture> animStepsSlider;
    engine::Ref<engine::Label> animStepsCount;
    engine::Ref<engine::Label> animStepsType;

    engine::Ref<Ingredient> currentIngredient;
    int totalCount = 0;
    double lastHideTime = 0;  ///< A hint may show from a cooldown after this.
    bool pressed = false;
    engine::Vec2 lastInput;  ///< The pointer, a frame ago.
    engine::Vec2 inputVelocity;
    engine::RoutineHandle currentFeedbackRoutine;
};

}  // namespace game
