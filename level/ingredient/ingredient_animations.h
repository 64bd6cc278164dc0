#pragma once

#include <string>

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// What an ingredient's animator does at each turn of events. Named through IngredientAnimator.
struct IngredientAnimations {
    /// `Play` scrubs the state with the event's value, which the last two put in a parameter.
    enum class AnimationType { CrossFade, Play, PlayFromStart, SetFloat, SetInt };

    struct AnimationSetting {
        static void Describe(engine::Schema<AnimationSetting>& schema);

        std::string animName = "Idle";  ///< A state or a parameter.
        AnimationType animationType = AnimationType::CrossFade;
        float transitionToDuration = 0.25f;
        bool addStepIdxToName = false;  ///< The state's name ends in the number of the coming step, from 1.
    };

    struct AnimationSettings {
        static void Describe(engine::Schema<AnimationSettings>& schema);

        AnimationSetting idle{"Idle"};
        AnimationSetting animateIn{"AnimateIn"};
        AnimationSetting animateOut{"AnimateOut"};
        AnimationSetting pickedUp{"PickedUp"};
        AnimationSetting droppedIn{"DroppedIn"};

        // Shaking and holding.
        AnimationSetting addStart{"AddStart"};
        AnimationSetting addStop{"AddStop"};
        AnimationSetting addProgress{"AddProgress", AnimationType::SetFloat};
        AnimationSetting addFinish{"AddFinish"};

        // Going in step by step.
        AnimationSetting animStepsInit{"InitAnimSteps"};
        AnimationSetting animStepsStartStep{"StartAnimStep"};
        AnimationSetting animStepsSetCurrentStepIdx{"CurrentAnimStepIdx", AnimationType::SetInt};
        AnimationSetting animStepsSetProgress{"CurrentAnimStepProgress", AnimationType::SetFloat};
        AnimationSetting animStepsProgressStep{"ProgressAnimStep"};
        AnimationSetting animStepsStopStep{"StopAnimStep"};
        AnimationSetting animStepsFinishStep{"FinishAnimStep"};
        AnimationSetting animStepsFinishStepsPreDelay{"FinishAnimStepsPreDelay"};
        AnimationSetting animStepsFinishSteps{"FinishAnimSteps"};
    };
};

}  // namespace game
