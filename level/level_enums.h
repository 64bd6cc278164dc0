#pragma once

#include "core/game/catalogue/makeup_application_type.h"

namespace game {

/// The first three are played at the mixing table.
enum class LevelType { Regular, Sponsor, Bonus, MakeOver, Shopping, CustomerService, PeelingMask, ApplyMakeUp };

enum class LevelState {
    None = -1,
    Initialize,
    AddIngredients,
    Mix,
    ApplyMakeup,
    Container,
    LevelComplete,
    PlayerApplyMakeup,
};

/// An ingredient's way into the bowl.
enum class BowlAction { DropIn, Shake, Hold, Cutting, AnimationSteps, Blend, Crush, Melt, Grate };

/// The gesture of each step of an ingredient that goes in step by step.
enum class AnimationStepsType { Tap, Swipe, Hold, Move };

enum class SubstanceType { Solid, Liquid };

/// The enumerator's name completes the names of the scooping sounds.
enum class ScoopType { NoScoop, Coconut, Avocado, Honey, Yoghurt, Cocoa, Butternut };

/// What dragging up and down the screen moves a thing along.
enum class MoveAxis { Y, Z };

/// Both actions take the microwave.
enum class BeforeMixAction { None, Microwave, Blend };

enum class AfterMixAction { None, Microwave };

}  // namespace game
