/*
 * Turns the events of an Ingredient into animation, and into bound events to which data can attach
 * further calls. On creation it finds the animator and the ingredient on its own object and
 * subscribes; from then on the ingredient drives it. The handlers here raise their bound event
 * first and then pass a setting to Animate, which fades, plays or sets a parameter. Without an
 * animator the bound events still go out, and only the animation is skipped.
 */
#include "level/ingredient/ingredient_animator.h"

#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "level/ingredient/ingredient.h"
#include "level/ingredient/particle_controller.h"
#include "level/level.h"

namespace game {

void IngredientAnimator::Describe(engine::Schema<IngredientAnimator>& schema) {
    schema.Field("animationSettings", &IngredientAnimator::animationSettings);
    schema.Field("stepObjects", &IngredientAnimator::stepObjects);
    schema.Field("customVFX", &IngredientAnimator::customVFX);
    schema.Field("customVFXIdx", &IngredientAnimator::customVFXIdx);

    // The bound events are fields like the settings, so what they call is data too. They share
    // names with several events of Ingredient but are separate objects.
    schema.Field("OnInit", &IngredientAnimator::OnInit);
    schema.Field("OnIdle", &IngredientAnimator::OnIdle);
    schema.Field("OnAnimateIn", &IngredientAnimator::OnAnimateIn);
    schema.Field("OnAnimateOut", &IngredientAnimator::OnAnimateOut);
    schema.Field("OnPickedUp", &IngredientAnimator::OnPickedUp);
    schema.Field("OnDroppedIn", &IngredientAnimator::OnDroppedIn);
    schema.Field("OnAddStart", &IngredientAnimator::OnAddStart);
    schema.Field("OnAddStop", &IngredientAnimator::OnAddStop);
    schema.Field("OnAddFinish", &IngredientAnimator::OnAddFinish);
    schema.Field("OnAddProgress", &IngredientAnimator::OnAddProgress);
    schema.Field("OnAddProgressDelta", &IngredientAnimator::OnAddProgressDelta);
    schema.Field("OnInitAnimSteps", &IngredientAnimator::OnInitAnimSteps);
    schema.Field("OnStartAnimStep", &IngredientAnimator::OnStartAnimStep);
    schema.Field("OnStopAnimStep", &IngredientAnimator::OnStopAnimStep);
    schema.Field("OnFinishAnimStep", &IngredientAnimator::OnFinishAnimStep);
    schema.Field("OnFinishAnimStepsPreDelay", &IngredientAnimator::OnFinishAnimStepsPreDelay);
    schema.Field("OnFinishAnimSteps", &IngredientAnimator::OnFinishAnimSteps);
    schema.Field("OnSetCurrentAnimStepProgress", &IngredientAnimator::OnSetCurrentAnimStepProgress);
    schema.Field("OnSetCurrentAnimStepProgressDelta", &IngredientAnimator::OnSetCurrentAnimStepProgressDelta);
    schema.Field("OnSetCurrentAnimStepIdx", &IngredientAnimator::OnSetCurrentAnimStepIdx);

    schema.Operation("PlayCustomVFX", &IngredientAnimator::PlayCustomVFX);
    schema.Operation("SetCustomVFXIdx", &IngredientAnimator::SetCustomVFXIdx);
    schema.Operation("ToggleEmissionCustomVFX", &IngredientAnimator::ToggleEmissionCustomVFX);
    schema.Operation("SetStepAnimMeshObject", &IngredientAnimator::SetStepAnimMeshObject);
}

void IngredientAnimator::OnCreated() {
    SetStepAnimMeshObject(0);
    anim = object().GetComponent<engine::Animator>();
    ingredient = object().GetComponent<Ingredient>();
    // Called directly, as the ingredient has no event for its arrival. Both lookups must come
    // first: without `anim` nothing would play, and a numbered state name is read from
    // `ingredient`.
    AnimateIn();
    FollowIngredient();
}

void IngredientAnimator::OnStart() {
    level = GameManager::CurrentLevel();
    OnInit.Raise();
}

// Takes for granted that an Ingredient sits on the same object. Every event that Ingredient
// declares has a handler here, and a new one needs its own line to be shown.
void IngredientAnimator::FollowIngredient() {
    ingredient->OnAnimateOut.Subscribe(this, &IngredientAnimator::AnimateOut);
    ingredient->OnReturnToIdle.Subscribe(this, &IngredientAnimator::ReturnToIdle);
    ingredient->OnDroppedIn.Subscribe(this, &IngredientAnimator::DroppedIn);
    ingredient->OnPickedUp.Subscribe(this, &IngredientAnimator::PickedUp);
    ingredient->OnStartedAdding.Subscribe(this, &IngredientAnimator::StartedAdding);
    ingredient->OnStoppedProgressAdding.Subscribe(this, &IngredientAnimator::StoppedAdding);
    ingredient->OnProgressedAdding.Subscribe(this, &IngredientAnimator::ProgressedAdding);
    ingredient->OnFinishedAdding.Subscribe(this, &IngredientAnimator::FinishedAdding);
    ingredient->OnStartedAnimSteps.Subscribe(this, &IngredientAnimator::StartedAnimSteps);
    ingredient->OnStartedAnimStep.Subscribe(this, &IngredientAnimator::StartedAnimStep);
    ingredient->OnStoppedProgressAnimStep.Subscribe(this, &IngredientAnimator::StoppedProgressAnimStep);
    ingredient->OnProgressedAnimStep.Subscribe(this, &IngredientAnimator::ProgressedAnimStep);
    ingredient->OnFinishedAnimStep.Subscribe(this, &IngredientAnimator::FinishedAnimStep);
    ingredient->OnFinishedAnimStepsPreDelay.Subscribe(this, &IngredientAnimator::FinishedAnimStepsPreDelay);
    ingredient->OnFinishedAnimSteps.Subscribe(this, &IngredientAnimator::FinishedAnimSteps);
}

// `floatValue` counts only for Play, SetFloat and SetInt. For Play it is the place within the
// state, so a progress of 0.4 shows it 40% of the way through.
void IngredientAnimator::Animate(const AnimationSetting& animationSetting, float floatValue) const {
    switch (animationSetting.animationType) {
        case AnimationType::CrossFade: return CrossFade(animationSetting);
        case AnimationType::Play: return PlayAnim(animationSetting, floatValue);
        case AnimationType::PlayFromStart: return PlayAnim(animationSetting, 0);
        case AnimationType::SetFloat: return SetFloat(animationSetting.animName, floatValue);
        // Step numbers travel as floats, and rounding to the nearest brings back the whole number
        // where a plain cast would cut off any fraction.
        case AnimationType::SetInt: return SetInt(animationSetting.animName, static_cast<int>(std::lround(floatValue)));
    }
    // Each known type has returned by now, so this is reached only by a number outside the enum.
    engine::log::Error("Invalid animationSetting for animate! {}", static_cast<int>(animationSetting.animationType));
}

void IngredientAnimator::CrossFade(const AnimationSetting& setting) const {
    // An empty name switches a setting off, here and in the three methods below.
    if (anim && !setting.animName.empty()) anim->CrossFade(StateName(setting), setting.transitionToDuration, 0);
}

void IngredientAnimator::PlayAnim(const AnimationSetting& setting, float normalizedTime) const {
    if (anim && !setting.animName.empty()) anim->Play(StateName(setting), normalizedTime, 0);
}

void IngredientAnimator::SetFloat(const std::string& floatName, float value) const {
    if (anim && !floatName.empty()) anim->SetFloat(floatName, value);
}

void IngredientAnimator::SetInt(const std::string& intName, int value) const {
    if (anim && !intName.empty()) anim->SetInteger(intName, value);
}

std::string IngredientAnimator::StateName(const AnimationSetting& setting) const {
    if (!setting.addStepIdxToName) return setting.animName;
    // With 2 steps completed, "StartAnimStep" becomes "StartAnimStep3". The count is the
    // ingredient's at the moment of the call, not the number that came with the event.
    return setting.animName + std::to_string(ingredient->CurrentSteppingAnimStepIdx() + 1);
}

// The bound calls run before the animation, so what they change is in place when it starts.
void IngredientAnimator::Show(const engine::BoundEvent<>& calls, const AnimationSetting& setting, float value) const {
    calls.Raise();
    Animate(setting, value);
}

// Settings for adding are meant for shaking and holding. With another action the mistake is logged
// and nothing is animated, though the handler has already raised its bound event.
void IngredientAnimator::AnimateAdding(const AnimationSetting& setting, float value) const {
    const BowlAction action = ingredient->bowlAction;
    if (action == BowlAction::Shake || action == BowlAction::Hold) return Animate(setting, value);
    engine::log::Error("Invalid adding use, does not match bowlAction: {}", engine::EnumName(action));
}

void IngredientAnimator::StartedAdding(Ingredient&) {
    OnAddStart.Raise();
    AnimateAdding(animationSettings.addStart);
}

void IngredientAnimator::ProgressedAdding(Ingredient&, float progress, float delta) {
    OnAddProgress.Raise(progress);
    OnAddProgressDelta.Raise(delta);
    // In a gamified level the progress can pass 1, and it arrives here unclamped. The change goes
    // to the bound event alone.
    AnimateAdding(animationSettings.addProgress, progress);
}

void IngredientAnimator::StoppedAdding(Ingredient&, float) {
    OnAddStop.Raise();
    AnimateAdding(animationSettings.addStop);
}

void IngredientAnimator::FinishedAdding(Ingredient&) {
    OnAddFinish.Raise();
    AnimateAdding(animationSettings.addFinish);
}

void IngredientAnimator::StartedAnimSteps(Ingredient&, int totalSteps) {
    Show(OnInitAnimSteps, animationSettings.animStepsInit, totalSteps);
    // Clears what an earlier use may have left in the progress parameter.
    Animate(animationSettings.animStepsSetProgress, 0);
}

void IngredientAnimator::StartedAnimStep(Ingredient&, int currentStep) {
    // Progress and index are set before the state is started, so that it begins with the values of
    // its own step and not with those of the last.
    Show(OnStartAnimStep, animationSettings.animStepsSetProgress, 0);
    Animate(animationSettings.animStepsSetCurrentStepIdx, currentStep);

    // The first step blends in from wherever the ingredient was; only later ones start afresh.
    AnimationSetting start = animationSettings.animStepsStartStep;
    // `start` is a copy, so the setting itself stays PlayFromStart for the later steps. The fade
    // takes the setting's own `transitionToDuration`, 0.25 by default.
    if (currentStep == 0 && start.animationType == AnimationType::PlayFromStart) {
        start.animationType = AnimationType::CrossFade;
    }
    Animate(start);
}

void IngredientAnimator::ProgressedAnimStep(Ingredient&, float progress, float delta) {
    OnSetCurrentAnimStepProgress.Raise(progress);
    OnSetCurrentAnimStepProgressDelta.Raise(delta);
    Animate(animationSettings.animStepsSetProgress, progress);
    // With the default CrossFade the progress is not used here, and the fade is requested anew at
    // each report. Only as Play does this setting scrub its state.
    Animate(animationSettings.animStepsProgressStep, progress);
}

void IngredientAnimator::FinishedAnimStep(Ingredient&, int newStep) {
    // `newStep` counts the steps that are done, so after the first one the index parameter is 1
    // and already points to the coming step.
    Show(OnFinishAnimStep, animationSettings.animStepsSetCurrentStepIdx, newStep);
    Animate(animationSettings.animStepsFinishStep);
}

void IngredientAnimator::FinishedAnimStepsPreDelay(Ingredient&) {
    Show(OnFinishAnimStepsPreDelay, animationSettings.animStepsFinishStepsPreDelay);
}

void IngredientAnimator::PlayCustomVFX(int idx) {
    customVFX.at(idx)->ps()->Play();
}

// Acts on the effect at `customVFXIdx`, which has to be chosen beforehand, whereas PlayCustomVFX
// is given its index. Any number above 0 turns the emission on; 0 and below turn it off.
void IngredientAnimator::ToggleEmissionCustomVFX(int emitEnabled) {
    customVFX.at(customVFXIdx)->ToggleEmission(emitEnabled > 0);
}

// Shows one object and hides the others. With 3 objects, 1 shows the second, while -1 or 3 matches
// none and hides them all.
void IngredientAnimator::SetStepAnimMeshObject(int idx) {
    for (int i = 0; i < std::ssize(stepObjects); ++i) stepObjects[i]->SetActive(i == idx);
}

}  // namespace game
