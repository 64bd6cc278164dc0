#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "core/game/audio/sound_handle.h"
#include "core/game/catalogue/catalogue_records.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/base/event.h"
#include "level/level_records.h"
#include "level/repeating_haptic.h"

namespace engine {
class ParticleSystem;
class Renderer;
class RigidBody;
}  // namespace engine

namespace game {

/// Something on the table that goes into the bowl. The level carries it about; it keeps its own progress, and
/// announces each turn of events for its IngredientAnimator to show.
class Ingredient : public CustomBehaviour {
public:
    static void Describe(engine::Schema<Ingredient>& schema);

    /// Destroys the effects that finished ingredients have left playing.
    static void ClearUnparentedPts();

    void OnValueChanged() override {}

    const std::string& DisplayName() const;
    const ColorStyles::IngredientTextures* GetSelectedTexture() const;
    /// 1 when it is all in.
    float totalCompletionProgress() const;
    float totalNextCompletionProgress() const;
    bool isCompleted() const { return completed; }
    bool IsShaking() const { return shaking; }
    bool IsHolding() const { return holding; }
    bool IsSteppingAnimation() const { return steppingAnimation; }
    /// False until the player has dragged its spoon to it.
    bool IsToolInPlace() const { return !toolPivot || snapToolToPos; }
    /// Where the spoon belongs, once the steps have started.
    engine::Vec3 ToolHome() const;
    int CurrentSteppingAnimStepIdx() const { return stepsCompleted; }
    int SplatMapColorIdx() const { return splatMapColorIdx; }

    // In the order in which the level uses them.
    void Setup(const LevelRecords::IngredientSetup& setup);
    void SetSplatMapColor(int i);
    void PickedUp();
    /// Like ToggleHold, does nothing unless the value is a new one.
    void ToggleShake(bool isShaking);
    void ToggleHold(bool isHolding);
    void DroppedIn();
    void EnableRigidbodyInBowl(const engine::Vec3& speed);
    void StartSteppedAnimation();
    void ReturnToIdle();
    void AddedIngredient();
    void AnimateOut() { OnAnimateOut.Raise(*this); }

    void Flash(bool useBlink);
    void StopBlink();
    void StartMelt();

    // For the events of its animations.
    void HapticEvent(UIFeedbackType feedbackType);
    void AddPourLiquidInBowl(float pourDuration);

    engine::Event<Ingredient&> OnAnimateOut;
    engine::Event<Ingredient&> OnReturnToIdle;
    engine::Event<Ingredient&> OnDroppedIn;
    engine::Event<Ingredient&> OnPickedUp;
    engine::Event<Ingredient&> OnStartedAdding;
    engine::Event<Ingredient&, float, float> OnProgressedAdding;  ///< With the progress and its change.
    engine::Event<Ingredient&, float> OnStoppedProgressAdding;
    engine::Event<Ingredient&> OnFinishedAdding;
    engine::Event<Ingredient&, int> OnStartedAnimSteps;  ///< With their number.
    engine::Event<Ingredient&, int> OnStartedAnimStep;
    engine::Event<Ingredient&, float, float> OnProgressedAnimStep;
    engine::Event<Ingredient&, int> OnStoppedProgressAnimStep;
    engine::Event<Ingredient&, int> OnFinishedAnimStep;  ///< With the number that are done.
    engine::Event<Ingredient&> OnFinishedAnimStepsPreDelay;
    engine::Event<Ingredient&> OnFinishedAnimSteps;

    std::string displayName;
    std::shared_ptr<engine::Sprite> ingredientIcon;
    bool isRVIngredient = false;  ///< Offered only for a rewarded view.
    BowlAction bowlAction = BowlAction::DropIn;
    SubstanceType substanceType = SubstanceType::Solid;
    float completionSpeed = 1;  ///< Progress per second.
    std::string textureName;    ///< Its look in the colour styles.
    /// Added to a mix, it takes the colour `blendFactor` of the way to white, or with this to black.
    bool darkensColorBlend = false;
    float blendFactor = 0.2f;
    std::vector<engine::Ref<engine::Renderer>> ingredientContentMrs;  ///< They show that look.
    engine::Ref<engine::ParticleSystem> ptToUnparent;                 ///< Plays on after the ingredient has gone.

    // For going in step by step.
    AnimationStepsType animationStepsType = AnimationStepsType::Tap;
    ScoopType scoopType = ScoopType::NoScoop;
    int completionSteps = 3;
    float animStepsCompleteDelay = 1.5f;
    float maxSwipeSpeed = 1;
    engine::Ref<engine::Object> toolPivot;
    MoveAxis moveAxis = MoveAxis::Y;
    engine::Vec2 animStepMoveXLimit{-1.5f, 1.5f};
    engine::Vec2 animStepMoveYLimit{2, 6};

    // For the tools.
    bool ingredientIsGroup = false;
    std::shared_ptr<engine::Material> blenderMaterial;
    float blenderLiquidLevel = 0.5f;
    engine::Ref<engine::Object> blendingDebris;
    std::vector<engine::Ref<engine::Object>> blendingGOs;
    engine::Ref<engine::ParticleSystem> pourInBlenderParticles;
    float grateSpeed = 0;
    float meltAmount = 0;
    engine::Curve meltCurve;
    float cutStartYOffset = 0;
    engine::Color cutSplashCol;

    const CatalogueRecords::IngredientData* ingredientData = nullptr;
    LevelRecords::IngredientSetup ingredientSetup;
    float completionProgress = 0;
    engine::Vec3 ingredientStartPos;  ///< Where it flies back to: where it was last picked up, or else spawned.
    bool isReturningToStartPos = false;
    bool droppedMaterial = false;
    std::shared_ptr<engine::Material> contentMat;  ///< What `ingredientContentMrs` show.

private:
    static constexpr int kFrameOrder = -100;  ///< Before the level, so that a hold still sees the finger lift.

    // ingredient.cpp
    void OnCreated() override;
    void OnDestroyed() override;
    int FrameOrder() const override { return kFrameOrder; }
    void CollectBodies();
    void MakeContentMaterial();
    void LeaveEffectBehind();

    // ingredient_adding.cpp
    void OnFrame() override;
    void StartAdding();
    void StopAdding();
    void AdvanceAdding();
    /// 0..2: the progress, and in a gamified level how long the player has gone on after it.
    float Fill() const;
    void DelayedCompleteHoldOrShake(float delay = 0);  ///< At once, whatever `delay` says.
    void StartShakeHaptic() { shakeHapticRoutine.Start(*this); }
    void StopShakeHaptic() const { shakeHapticRoutine.Stop(); }

    // ingredient_steps.cpp
    void RunStep();
    void AnimationStepsTap();
    void AnimationStepsHold();
    void AnimationsStepsMove();
    void DragWithinLimits(const engine::Vec3& drag);
    void MoveTowardsTarget(const engine::Vec3& target);
    /// On the upright plane through the ingredient.
    std::optional<engine::Vec3> PointerHit() const;
    bool IsWorkingOnStep() const;
    void AdvanceStep(float progress, float announcedDelta);
    void ReportStepProgress(float delta);
    void FinishStepIfDropped();
    void FinishedAnimationStep();
    void CountStep();
    void GoOnAfterStep();
    void StartNextStep();
    void FinishSteps();

    // ingredient_scooping.cpp
    void HandToolToPlayer();
    void AnimationStepsSwipe();
    void DragTool();
    void SnapTool();
    /// Returns how far the tool then is from its home.
    float MoveTool(const engine::Vec3& wanted, float share);
    void Scoop();

    bool completed = false;
    bool shaking = false;
    bool holding = false;
    int stepsCompleted = 0;
    int splatMapColorIdx = 0;
    float pourOrShakeOvershoot = 0;
    float bowlStartLiquidLevel = 0;
    double lastScoopAudioTime = 0;
    engine::Vec3 lastPos;
    SoundHandle shakeAudio;
    RepeatingHaptic shakeHapticRoutine;
    std::vector<engine::Ref<engine::RigidBody>> rbs;

    bool steppingAnimation = false;
    bool isPressing = false;
    bool waitAnimSteps = false;  ///< Between two taps, as `swipingIsDone` is between two other steps.
    bool swipingIsDone = false;
    double lastStepCompleteTime = 0;
    engine::Vec2 lastMousePos;
    engine::Vec3 lastAnimStepsMoveHit;
    engine::Vec3 animStepsMoveToPos;

    // The spoon is dragged until it is near its home, and then snaps there.
    bool didMoveTool = false;
    bool snapToolToPos = false;
    engine::Ref<engine::Object> toolParent;
    engine::Vec3 toolLocalPos;
    engine::Quat toolLocalRot;
    engine::Vec3 toolWantedPos;
    engine::Vec3 dragToolOffset;

    // Nothing reads these.
    bool isPrimaryColor = false;
    engine::Vec2 animStepMoveDirection{0, -1};
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    bool isShakeAudioPlaying = false;
    bool mDown = false;
};

}  // namespace game
