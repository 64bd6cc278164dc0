/*
 * Cuts a piece in two along the blade's plane and keeps the record of cuts that the station counts
 * as progress. CutObject works out the plane in the piece's own space and hands it to the slicer;
 * with async cutting, the callback registers the two slices, hides the old piece and sets off the
 * splash on the cut face. The plane stays in pl between those steps, because the splash position
 * is computed from it. Registered slices go back on the cuttable layer, so a later stroke can cut
 * them again.
 */
#include "level/stations/cutting/knife.h"

#include "core/framework/feedback/collision_fx.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "level/ingredient/ingredient.h"
#include "level/stations/cutting/player_controller_cutting.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kCutOffAngularDrag = 20;
constexpr float kShadowShare = 0.5f;  ///< Of a slice's diagonal.

}  // namespace

// flip is not listed, because the station copies its own setting into it in OnCreated.
void Knife::Describe(engine::Schema<Knife>& schema) {
    schema.Field("blade", &Knife::blade);
    schema.Field("knifeMr", &Knife::knifeMr);
    schema.Field("sliceShadow", &Knife::sliceShadow);
    schema.Field("_forceAppliedToCut", &Knife::_forceAppliedToCut);
    schema.Field("useAsyncCutting", &Knife::useAsyncCutting);
    schema.Field("_tip", &Knife::_tip);
    schema.Field("_base", &Knife::_base);
}

void Knife::CutObject(engine::Collider& other) {
    Object& target = other.object();
    if (target.Layer() != engine::layers::Index(kLayer)) return;

    // The inverse rotation takes the blade's direction into the target's space, to match the point
    // that ToLocal gives for the plane.
    const Vec3 normal = engine::Inverse(target.transform().Rotation()) * -blade->transform().Forward();
    pl = engine::Plane::Through(target.transform().ToLocal(blade->transform().Position()), normal);
    // Keeps the plane's normal from pointing down in the target's space: (0.8, -0.6, 0) becomes
    // (-0.8, 0.6, 0). The local normal itself stays unflipped.
    if (normal.y < 0) pl = pl.Flipped();
    // The exchange sets the flag and returns its old value, so the blinking is stopped at the
    // first cut and not again.
    if (!std::exchange(notBlinking, true)) CollisionFx::StopBlink(target);

    if (!useAsyncCutting) {
        Slicer::Slice(pl, target);
        return engine::Destroy(target);
    }
    Slicer::AsyncSlice(pl, target, [&](const Slicer::Slices& slices) {
        Register(slices);
        oldObject = target;
        oldObject->SetActive(false);
        RaycastAgainstPlane(cutObject->object());
        cutOffObject->AddImpulse(normal + engine::kRight * _forceAppliedToCut);
    });
}

void Knife::Register(const Slicer::Slices& slices) {
    const auto& [positive, negative] = slices;
    for (const Ref<Object>& slice : slices) {
        slice->SetParent(object().Parent());
        slice->SetLayer(engine::layers::Index(kLayer));
        if (sliceShadow) AddShadow(*slice);
    }
    cutObject = positive->GetComponent<engine::RigidBody>();
    cutOffObject = negative->GetComponent<engine::RigidBody>();
    cutOffObject->angularDrag = kCutOffAngularDrag;
    // One entry is added for each cut, and the station's CutCount is the size of this list.
    cutObjects.push_back(flip ? positive : negative);
    cutOffObjects.push_back(flip ? negative : positive);
}

void Knife::AddShadow(Object& slice) const {
    const engine::Bounds bounds = slice.GetComponent<engine::Renderer>()->LocalBounds();
    // Half the diagonal is the radius of the sphere around the box: a slice of 2 by 1 by 2 has a
    // diagonal of 3 and gets a radius of 1.5.
    const float radius = engine::Length(bounds.Size()) * kShadowShare;
    engine::Instantiate(*sliceShadow, slice)->transform().SetLocalPose(bounds.Center(), {}, Vec3(radius));
}

void Knife::DoCutVisually() const {
    for (const Ref<engine::RigidBody>& slice : {cutObject, cutOffObject}) {
        // Both are null before the first cut and after Forget.
        if (slice) slice->isKinematic = false;
    }
}

// Emptying cutObjects also takes the station's CutCount and cut progress back to 0.
void Knife::Forget() {
    cutObjects.clear();
    cutOffObjects.clear();
    cutObject = cutOffObject = nullptr;
}

// Casts no ray: it projects the middle of the slice onto the cut plane. With a normal of (1, 0,
// 0), a plane at x = 0.5 and a middle of (2, 1, 0), the distance is 1.5 and the splash goes to
// (0.5, 1, 0). The slice must share the local space of the piece that was cut, since pl is given
// in that space.
void Knife::RaycastAgainstPlane(const Object& cutPiece) const {
    const Vec3 middle = cutPiece.GetComponent<engine::Renderer>()->LocalBounds().Center();
    ParticleSplash(cutPiece.transform().ToWorld(middle - pl.normal * pl.SignedDistance(middle)));
}

void Knife::ParticleSplash(const Vec3& position) const {
    // The knife has to sit below a station whose ingredient is already set, as the juice takes its
    // colour from there.
    const PlayerControllerCutting& station = *object().GetComponentInParents<PlayerControllerCutting>();
    const Ref<Object> splash =
        engine::Instantiate(*LevelAssets::Instance().cutSplashFX, position, {}, object().Parent()->Parent());
    for (const auto& juice : splash->GetComponentsInChildren<engine::ParticleSystem>()) {
        juice->startColor = station.ingredient->cutSplashCol;
    }
    SoundManager::PlaySound(SoundNames::CollisionSound);
}

}  // namespace game
