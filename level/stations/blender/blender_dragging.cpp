// The blender's first two ways in: pieces that are dragged to the jar, and a bottle that is held over it.

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/blender/pouring_bottle.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// How far the pointer's ray reaches for something to grab.
constexpr float kGrabDistance = 100;
constexpr float kOpeningRadius = 0.5f;
// A piece 2 units to the side of the opening can sink no lower than 0.5 above it, and right over
// the opening no lower than the opening itself.
constexpr float kFloorSlope = 0.25f;  ///< What is dragged stays above a shallow V, with the opening at its point.
constexpr float kSnapBackSeconds = 0.2f;
constexpr float kLastDropsSeconds = 1;

}  // namespace

// Every piece gets a kinematic body, so that it hangs still until it is dragged and let go over
// the jar.
void BlenderController::OfferPieces() {
    for (const Ref<engine::Object>& piece : ingredientToBlend->blendingGOs) {
        const Ref<engine::RigidBody> body = objsToBlend.emplace_back(piece->GetOrAddComponent<engine::RigidBody>());
        body->isKinematic = body->isInterpolated = true;
    }
    if (const auto bottle = ingredientToBlend->object().GetComponent<PouringBottle>()) {
        bottle->AimAt(*ingredientDropInPosition, kOpeningRadius);
    }
    isBlending = true;
}

// The flow is switched off first and on again only at the end, so every early return leaves the
// bottle dry.
void BlenderController::PourLiquid() {
    Ingredient& liquid = *ingredientToBlend;
    bool& isPouring = liquid.pourInBlenderParticles->isEmitting;
    isPouring = false;
    if (station::WasPressed()) InputDown();
    if (!grabbedObj) return;
    if (!engine::input::PointerIsHeld()) return SnapBackGrabbedObject();

    InputMove();
    const float offCenter = grabbedObj->transform().Position().x - ingredientDropInPosition->transform().Position().x;
    // Only the sideways offset counts, so the bottle pours from whatever height it is held at.
    if (std::abs(offCenter) >= kOpeningRadius) return;

    // `completionSpeed` is in seconds: at 4, a frame of 0.02 s adds 0.005, and the jar is full
    // after 4 s over the opening. The sum may pass 1, hence the clamp below.
    liquid.completionProgress += engine::time::FrameTime() / liquid.completionSpeed;
    RaiseLevel(engine::Clamp01(liquid.completionProgress));
    hasPoured = liquid.completionProgress > 1;
    isPouring = !hasPoured;
    if (!hasPoured) return;
    RoutineHelper::For(this).DelayedCall(kLastDropsSeconds, [this] {
        SnapBackGrabbedObject();
        Close();
    });
}

void BlenderController::DragPieces() {
    if (station::WasPressed()) InputDown();
    if (!grabbedObj) return;
    if (!engine::input::PointerIsHeld()) return SnapBackGrabbedObject();

    InputMove();
    const Vec2 toOpening = ingredientDropInPosition->transform().Position() - grabbedObj->transform().Position();
    // Depth is left out of the distance. The erase runs only within the radius, and finding
    // nothing to erase means that the body is not a waiting piece, so none is taken twice.
    if (engine::Length(toOpening) >= kOpeningRadius || std::erase(objsToBlend, grabbedObj) == 0) return;

    grabbedObj->isKinematic = false;
    // The grab is cleared before the piece is handed over, so the next call does nothing until a
    // new press.
    TakePiece(std::exchange(grabbedObj, nullptr)->object());
    if (objsToBlend.empty()) Close();
}

void BlenderController::InputDown() {
    const std::optional<engine::RayHit> hit = engine::physics::Raycast(station::PointerRay(), kGrabDistance, mask);
    grabbedObj = hit ? hit->collider->AttachedBody() : nullptr;
    if (!grabbedObj) return;

    // A piece caught on its way back must lose that routine, or it would pull against the drag.
    std::erase_if(moveBackRoutines, [this](const SnapBack& snapBack) {
        if (snapBack.body == grabbedObj) snapBack.routine.Stop();
        return snapBack.body == grabbedObj;
    });
    // Not where the piece is now: one caught half way back still returns to the full starting
    // point.
    grabbedObjStartPos = ingredientPosition->transform().Position();
    // Needs `grabbedObj` to be set, as the pointer is projected onto the plane at that object's
    // depth.
    lastInputPos = GetInputPos();
}

Vec3 BlenderController::GetInputPos() const {
    Vec3 hit;
    RayCastUtil::ZPlaneRaycast(station::PointerRay(), hit, grabbedObj->transform().Position().z);
    return hit;
}

void BlenderController::InputMove() {
    const Vec3 pointer = GetInputPos();
    const Vec3 opening = ingredientDropInPosition->transform().Position();
    // Adding the pointer's movement, not taking its position, keeps the piece from jumping to the
    // pointer when grabbed off centre.
    Vec3 position = grabbedObj->transform().Position() + pointer - std::exchange(lastInputPos, pointer);
    position.y = std::max(position.y, opening.y + kFloorSlope * std::abs(position.x - opening.x));
    grabbedObj->transform().SetPosition(position);
}

void BlenderController::SnapBackGrabbedObject() {
    const Ref<engine::RigidBody> body = std::exchange(grabbedObj, nullptr);
    // Takes the body by value, since `grabbedObj` is already empty when this runs.
    const auto forget = [this, body] {
        std::erase_if(moveBackRoutines, [body](const SnapBack& snapBack) { return snapBack.body == body; });
    };
    moveBackRoutines.push_back(
        {body, station::MoveTo(*this, body->object(), grabbedObjStartPos, kSnapBackSeconds, forget)});
}

}  // namespace game
