/*
 * Turns what an ingredient goes through, such as being picked up, added or worked on in steps,
 * into animation and effects. The private handlers take the arguments that the ingredient's events
 * are raised with, and the simple ones pass a bound event and the matching entry of
 * animationSettings to Show. The public calls reach the animator directly, or pick an effect or
 * step object by index for the animations. customVFXIdx carries the choice of effect from one
 * animation event to a later one.
 */
#pragma once

#include <string>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "engine/scene/bound_event.h"
#include "level/ingredient/ingredient_animations.h"

namespace engine {
class Animator;
}

namespace game {

class Ingredient;
class Level;
class ParticleController;

/// Shows what happens to the Ingredient beside it: each event makes the calls that the template has bound to it, and
/// then drives the animator.
class IngredientAnimator : public CustomBehaviour, public IngredientAnimations {
public:
    using FloatEvent = engine::BoundEvent<float>;
    using IntEvent = engine::BoundEvent<int>;

    static void Describe(engine::Schema<IngredientAnimator>& schema);

    void OnValueChanged() override {}

    /// States and parameters that the animator lacks are skipped.
    void Animate(const AnimationSetting& animationSetting, float floatValue = 0) const;
    void CrossFade(const AnimationSetting& setting) const;
    void PlayAnim(const AnimationSetting& setting, float normalizedTime) const;
    void SetFloat(const std::string& floatName, float value) const;
    void SetInt(const std::string& intName, int value) const;

    // For the events of its animations.
    void PlayCustomVFX(int idx);
    // Stored as given, without a look at how many effects there are. The choice holds until the
    // next call, so an animation picks the effect first and toggles its emission afterwards.
    void SetCustomVFXIdx(int idx) { customVFXIdx = idx; }
    void ToggleEmissionCustomVFX(int emitEnabled);
    /// Shows that one of the step objects, and none of the others.
    void SetStepAnimMeshObject(int idx);

private:
    void OnCreated() override;
    void OnStart() override;

    void FollowIngredient();
    std::string StateName(const AnimationSetting& setting) const;
    void Show(const engine::BoundEvent<>& calls, const AnimationSetting& setting, float value = 0) const;
    void AnimateAdding(const AnimationSetting& setting, float value = 0) const;

    void AnimateIn() { Show(OnAnimateIn, animationSettings.animateIn); }
    void ReturnToIdle(Ingredient&) { Show(OnIdle, animationSettings.idle); }
    void AnimateOut(Ingredient&) { Show(OnAnimateOut, animationSettings.animateOut); }
    void PickedUp(Ingredient&) { Show(OnPickedUp, animationSettings.pickedUp); }
    void DroppedIn(Ingredient&) { Show(OnDroppedIn, animationSettings.droppedIn); }
    void StartedAdding(Ingredient&);
    void ProgressedAdding(Ingredient&, float progress, float delta);
    void StoppedAdding(Ingredient&, float progress);
    void FinishedAdding(Ingredient&);
    void StartedAnimSteps(Ingredient&, int totalSteps);
    // currentStep counts from 0: the first step is announced as 0, and a later one as the number
    // of steps finished before it.
    void StartedAnimStep(Ingredient&, int currentStep);
    // progress is the step's total so far. A step ended early by a drop at 0.7 sends 0.7 with a
    // delta of 0.3, and a finished step is followed by 0 and 0.
    void ProgressedAnimStep(Ingredient&, float progress, float delta);
    void StoppedProgressAnimStep(Ingredient&, int) { Show(OnStopAnimStep, animationSettings.animStepsStopStep); }
    // newStep is the number of steps finished, so it is 1 after the first.
    void FinishedAnimStep(Ingredient&, int newStep);
    // Comes as the last step is counted; FinishedAnimSteps follows after the ingredient's
    // completion delay.
    void FinishedAnimStepsPreDelay(Ingredient&);
    void FinishedAnimSteps(Ingredient&) { Show(OnFinishAnimSteps, animationSettings.animStepsFinishSteps); }

    AnimationSettings animationSettings;
    std::vector<engine::Ref<engine::Object>> stepObjects;
    std::vector<engine::Ref<ParticleController>> customVFX;
    int customVFXIdx = 0;  ///< The one whose emission is toggled.

    engine::BoundEvent<> OnInit, OnIdle, OnAnimateIn, OnAnimateOut, OnPickedUp, OnDroppedIn;
    engine::BoundEvent<> OnAddStart, OnAddStop, OnAddFinish;
    FloatEvent OnAddProgress, OnAddProgressDelta;
    engine::BoundEvent<> OnInitAnimSteps, OnStartAnimStep, OnStopAnimStep, OnFinishAnimStep;
    engine::BoundEvent<> OnFinishAnimStepsPreDelay, OnFinishAnimSteps;
    FloatEvent OnSetCurrentAnimStepProgress, OnSetCurrentAnimStepProgressDelta;

    engine::Ref<engine::Animator> anim;
    engine::Ref<Ingredient> ingredient;

    // Nothing raises or reads these.
    IntEvent OnSetCurrentAnimStepIdx;
    engine::Ref<Level> level;
};

}  // namespace game
