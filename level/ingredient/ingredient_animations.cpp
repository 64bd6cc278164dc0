/*
 * Registers the animation settings by name, so that an ingredient's data can replace their
 * defaults. They nest: AnimationSettings has one AnimationSetting for each turn of events, and
 * that says which state or parameter is meant and how it is driven.
 */
#include "level/ingredient/ingredient_animations.h"

#include "engine/assets/describe.h"

namespace game {

// The type decides which of the others count: `transitionToDuration` matters to CrossFade alone,
// and `addStepIdxToName` is ignored by SetFloat and SetInt, which use the name as it stands.
void IngredientAnimations::AnimationSetting::Describe(engine::Schema<AnimationSetting>& schema) {
    schema.Field("animName", &AnimationSetting::animName);
    schema.Field("animationType", &AnimationSetting::animationType);
    schema.Field("transitionToDuration", &AnimationSetting::transitionToDuration);
    schema.Field("addStepIdxToName", &AnimationSetting::addStepIdxToName);
}

void IngredientAnimations::AnimationSettings::Describe(engine::Schema<AnimationSettings>& schema) {
    schema.Field("idle", &AnimationSettings::idle);
    schema.Field("animateIn", &AnimationSettings::animateIn);
    schema.Field("animateOut", &AnimationSettings::animateOut);
    schema.Field("pickedUp", &AnimationSettings::pickedUp);
    schema.Field("droppedIn", &AnimationSettings::droppedIn);
    schema.Field("addStart", &AnimationSettings::addStart);
    schema.Field("addStop", &AnimationSettings::addStop);
    schema.Field("addProgress", &AnimationSettings::addProgress);
    schema.Field("addFinish", &AnimationSettings::addFinish);
    schema.Field("animStepsInit", &AnimationSettings::animStepsInit);
    schema.Field("animStepsStartStep", &AnimationSettings::animStepsStartStep);
    // Unlike their neighbours, these two name parameters by default, an int and a float, and not
    // states.
    schema.Field("animStepsSetCurrentStepIdx", &AnimationSettings::animStepsSetCurrentStepIdx);
    schema.Field("animStepsSetProgress", &AnimationSettings::animStepsSetProgress);
    schema.Field("animStepsProgressStep", &AnimationSettings::animStepsProgressStep);
    schema.Field("animStepsStopStep", &AnimationSettings::animStepsStopStep);
    schema.Field("animStepsFinishStep", &AnimationSettings::animStepsFinishStep);
    schema.Field("animStepsFinishStepsPreDelay", &AnimationSettings::animStepsFinishStepsPreDelay);
    schema.Field("animStepsFinishSteps", &AnimationSettings::animStepsFinishSteps);
}

}  // namespace game
