#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

class Ingredient;
class IngredientBowl;
class Knife;
class Sliceable;

/// The cutting station: the player chops an ingredient on the board, which then tips the pieces into the blender.
/// It is the blender that hands the ingredient back.
class PlayerControllerCutting : public engine::Component {
public:
    enum class ControlType {
        Fixed,  ///< A press makes one stroke, which cuts nothing.
        Free,   ///< The knife follows the finger, and chops for as long as that is down.
    };

    static void Describe(engine::Schema<PlayerControllerCutting>& schema);

    /// Works out where on the board the ingredient will lie.
    void Setup(Ingredient& ingredient);
    void StartCut(Ingredient& ingredient, IngredientBowl& ingredientBowl);

    bool IsCutting() const { return canCut && !moveBoard; }
    int CutCount() const;
    /// 1 when there are enough cuts, and 2 at the most that a gamified level allows.
    float knifeCutProgress() const;

    engine::Ref<Ingredient> ingredient;
    engine::Ref<Knife> knife;

private:
    static constexpr int kEnoughCuts = 10;
    static constexpr int kMostCuts = 15;

    // player_controller_cutting.cpp
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    bool TakesInput() const;
    void BoundingBoxCheckAndPlace(engine::Collider& collider);
    void PlaceIngredient();
    void SetObjectLayer(engine::Object& object) const;

    // cutting_strokes.cpp
    void FreeMove();
    void CutUnderBlade();
    void MoveKnife();
    void RotateKnife();
    void SetKnifeHeight(float y);
    void OldMove();
    void CheckComplete();
    void MoveCutObject();

    // cutting_delivery.cpp
    void CompleteCutting();
    void ParentPiecesToBoard();
    void BoardEndAnimation(std::vector<engine::Ref<engine::Object>> bPieces);
    void ReleasePieces();
    void MoveBoardToStart();
    void Reset();

    ControlType controlType = ControlType::Free;
    engine::Ref<engine::BoxCollider> knifeCollider;  ///< A unit box; its object's scale is the blade's size.
    engine::Ref<engine::Object> knifeVisual;
    engine::Ref<Sliceable> cutObject;  ///< An unseen stand-in, and the ingredient while that is on the board.
    engine::Ref<engine::Object> cuttingBoardTransform;
    engine::Ref<engine::Object> cuttingboardEndPosition;  ///< Has the rotation of the tipped board.
    engine::Ref<engine::Object> boardShadow;
    float cutDepth = 1;
    float cutTime = 0.2f;
    float speed = 0.1f;            ///< Of a stroke, in units per frame.
    float rotationMultiplier = 0;  ///< Degrees of turn for each unit that the knife is left of its start.
    float rotX = 0;
    // The knife rocks between these two angles, by the curve at 1 + a third of its height over its start.
    float upRot = 0;
    float downRot = 0;
    engine::Curve aniCurve = engine::Curve::Linear();
    bool flip = false;
    float moveToblenderTime = 3;
    float rotateToBlenderTime = 4;
    float moveBoardUpTime = 2;

    engine::Ref<engine::Object> cutControllerStartPosition;
    engine::Ref<Sliceable> oldCutObject;  ///< The stand-in, meanwhile.
    engine::Ref<engine::RigidBody> cuttingBoard;
    std::vector<engine::Ref<engine::Object>> boardPieces;
    engine::Vec3 knifeResetPosition;
    engine::Vec3 knifeStartPosition;
    engine::Vec3 knifeEndPosition;
    engine::Ref<engine::RigidBody> knifeRb;
    engine::Ref<engine::RigidBody> cutObjectRb;
    engine::Vec3 boardStartPosition;
    engine::Quat boardStartRotation;
    int layerIdx = 0;  ///< Of all that the knife can cut.
    float knifeY = 0;
    float knifeZRot = 0;
    float normalizedZRotPos = 0;  ///< Goes up and down with the knife, from 0 when the station is made.
    float rotY = 0;
    float lastKnifeCutProgress = 0;  ///< What the fill bar shows.
    bool knifeDown = false;          ///< It has been down, and is on its way up.
    bool mDown = false;
    bool canCut = false;
    bool moveBoard = false;

    // The Fixed control.
    bool isStarted = false;
    bool cutObjectShouldMove = false;
    bool onBoard = false;
    engine::Vec3 cutObjectStartPosition;
    float unclampedX = 0;
    float objectSize = 0;
    float offset = 0;
};

}  // namespace game
