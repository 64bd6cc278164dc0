/*
 * Raises an ingredient's events by hand and checks what its animator and its dust particles do in
 * answer. The template in the fixture connects the two sides: it names a state for some events and
 * binds the progress event to a particle call.
 */
#include "engine/animation/animator.h"
#include "level/ingredient/ingredient.h"
#include "level/ingredient/particle_controller.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

namespace {

class IngredientAnimatorTest : public WorldTest {
protected:
    // Members are initialised in the order they are declared, so the object must stay above the
    // two references taken from it.
    const Ref<Object> object = Spawn(R"({
        "components": {
            "Ingredient": { "bowlAction": "Shake" },
            "Animator": { "controller": { "states": {
                "AnimateIn": { "length": 1 }, "Tip": { "length": 1, "speed": 0 }, "Step1": { "length": 1 } } } },
            "IngredientAnimator": {
                "animationSettings": {
                    "addProgress": { "animName": "Tip", "animationType": "Play" },
                    "animStepsStartStep": { "animName": "Step", "addStepIdxToName": true }
                },
                "OnAddProgressDelta": { "call": "EmitBuildup", "target": "Dust" }
            }
        },
        "children": { "Dust": { "components": { "ParticleSystem": {}, "ParticleController": { "emissionRateMultiplier": 2 } } } }
    })");
    Ingredient& ingredient = *object->GetComponent<Ingredient>();
    Animator& animator = *object->GetComponent<Animator>();
};

TEST_F(IngredientAnimatorTest, EventsDriveTheStatesThatTheTemplateNames) {
    EXPECT_EQ(animator.CurrentState(), "AnimateIn");
    // A request for a state that the controller lacks leaves the current one running.
    ingredient.AnimateOut();
    EXPECT_EQ(animator.CurrentState(), "AnimateIn") << "it has no such state";

    // Step index 0 leads to "Step1": the number added to the name counts from one.
    ingredient.OnStartedAnimStep.Raise(ingredient, 0);
    EXPECT_EQ(animator.CurrentState(), "Step1");
    ingredient.OnProgressedAdding.Raise(ingredient, 0.3f, 0);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Tip");
    // "Tip" has a speed of 0, so its time comes from the progress of 0.3 and doesn't run on during
    // the step.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.3f);
}

TEST_F(IngredientAnimatorTest, BoundCallsGetTheEventsValueEvenForTheWrongAction) {
    ingredient.bowlAction = BowlAction::DropIn;
    const ParticleSystem& dust = *object->GetComponentInChildren<ParticleSystem>();
    // Each event adds a delta of 0.2 times the multiplier of 2, or 0.4 of a particle. The sums
    // 0.4, 0.8, 1.2 and 1.6 give 0, 0, 1 and 1 whole particles, so the fractions must carry over
    // between events.
    for (const std::size_t emitted : {0, 0, 1, 1}) {
        ingredient.OnProgressedAdding.Raise(ingredient, 0.5f, 0.2f);
        EXPECT_EQ(dust.Particles().size(), emitted);
    }
    // The action no longer matches, so each of the four events logs a complaint and the state
    // stays put, although the bound call went through.
    EXPECT_EQ(Logged("Invalid adding use, does not match bowlAction: DropIn"), 4);
    EXPECT_EQ(animator.CurrentState(), "AnimateIn");
}

}  // namespace
