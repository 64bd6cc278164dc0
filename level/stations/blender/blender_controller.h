#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "level/stations/blender/blender_motor.h"
#include "level/stations/blender/jar_colors.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class RigidBody;
}  // namespace engine

namespace game {

class Ingredient;
class InsideBlender;

/// The blender station: slides in, takes an ingredient in one of four ways, blends while the finger is held, and
/// pours into the bowl. An ingredient that is not to be blended yet stays in the jar, under the next.
class BlenderController : public engine::Component {
public:
    /// What it is waiting for the player to do.
    enum class Step { None, Pour, Drag, Tip, Blend };

    static void Describe(engine::Schema<BlenderController>& schema);

    /// Pieces to drag in, or a liquid to pour.
    void StartBlending(Ingredient& ingredient);
    /// A container of pieces to tip over the jar.
    void StartBlendMultiObject(Ingredient& ingredient);
    /// Brings the cutting board over the jar, and takes the pieces on it once it has tipped.
    void AddFromCutting(Ingredient& ingredient, engine::RigidBody& ingredientContainer,
                        std::vector<engine::Ref<engine::Object>> ingredients, float moveTime, float rotateTime);

    Step CurrentStep() const;
    /// 0..2: the level in the jar, and in a gamified level how long the player has gone on after it was full.
    float Fill() const;

    engine::Ref<InsideBlender> insideBlender;
    engine::Ref<engine::Object> ingredientDropInPosition;       ///< The opening, for dragged pieces and liquids.
    engine::Ref<engine::Object> ingredientDropInPositionGroup;  ///< The opening, for a tipped container.
    engine::Ref<Ingredient> ingredientToBlend;
    std::vector<engine::Ref<engine::RigidBody>> objsToBlend;  ///< Still to be dragged in.

private:
    struct SnapBack {
        engine::Ref<engine::RigidBody> body;
        engine::RoutineHandle routine;
    };

    // blender_controller.cpp
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { motor.Silence(); }
    void Begin(Ingredient& ingredient);
    void SetMaxLiquidFill();
    void SetBlenderInsideMaterial();
    void SetBlendProgressInsideMaterial(float t) const { colors.ShowProgress(t); }
    /// From what was in the jar before, at 0, to full.
    void RaiseLevel(float share);
    /// Slides in, unless it has stayed, and takes its lid off.
    void Open(engine::Action onOpen = {});
    void Close();
    void ShowSwipeHint() const;
    void SlideInBlender(engine::Action onComplete);
    void SlideOutBlender(engine::Action onComplete = {});
    void TakePiece(engine::Object& piece);

    // blender_dragging.cpp
    void OfferPieces();
    void PourLiquid();
    void DragPieces();
    void InputDown();
    engine::Vec3 GetInputPos() const;
    void InputMove();
    void SnapBackGrabbedObject();

    // blender_tipping.cpp
    void TipContainerIntoBlender();
    void MoveContainer();
    /// Degrees: none a unit or more from the opening, all of `bowlRoationAmount` at it.
    float ContainerTilt() const;
    void LetPiecesThrough() const;
    void LoosenPieces();
    bool ArePiecesOut() const;
    void DropPiecesIntoBlender();

    // blender_blending.cpp
    void BlendStep(bool hasJustBegun);
    void LeaveUnblended();
    void LetGo();
    void AdvanceBlend();
    void ToggleBlending(bool blend);
    void CompleteIngredient();
    void PourIntoBowl();
    void FinishPouring();

    engine::Ref<engine::Animator> blenderAnim;
    engine::Ref<engine::Renderer> insideRenderer;
    engine::LayerMask mask;                          ///< What can be grabbed.
    engine::Ref<engine::Object> ingredientPosition;  ///< Where a plate or a bottle waits.
    engine::Ref<engine::Object> containerPosition;   ///< Where the cutting board tips.
    engine::Ref<engine::Object> bottomBlender;
    engine::Ref<engine::Object> pourPosition;  ///< The lip; the liquid stands no higher than this.
    engine::Ref<engine::ParticleSystem> pourFX;
    engine::Curve toggleCurve;  ///< How the liquid comes to rest.

    engine::Vec3 blenderStartPos;
    engine::RoutineHandle slideRoutine;
    BlenderMotor motor;
    JarColors colors;
    std::vector<engine::Ref<engine::Object>> allObjs;  ///< The pieces in the jar.

    /// Some blender is blending; the hint is shown as it gets there.
    static inline bool isOnBlendingStep = false;

    bool doBlendStep = true;
    bool isBlending = false;              ///< It takes input.
    bool releasedBeforeBlending = false;  ///< The finger has been up since the ingredient went in.
    bool noLastBlend = false;             ///< The last ingredient is still in the jar.
    float maxLevelFill = 0;               ///< The sum of the `blenderLiquidLevel` of all that is in the jar.
    float startLiquidLevel = 0;
    float blenderLiquidLevel = 0;  ///< How far a solid has been blended, 0..1.
    float overshootLevel = 0;

    bool hasPoured = false;
    engine::Ref<engine::RigidBody> grabbedObj;
    engine::Vec3 grabbedObjStartPos;
    engine::Vec3 lastInputPos;
    std::vector<SnapBack> moveBackRoutines;

    engine::Ref<engine::RigidBody> container;
    std::vector<engine::Ref<engine::RigidBody>> groupRigids;  ///< All the bodies of the container.
    std::vector<engine::Ref<engine::RigidBody>> pieces;       ///< Those that came in the container.
    bool canRotateContainer = false;
    bool isDropped = false;
    bool notBlinking = false;  ///< The container has been touched, and its pieces lie loose in it.
    bool mDown = false;
    engine::Vec2 tipContainerInputPos;
};

}  // namespace game
