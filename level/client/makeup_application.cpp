/*
 * Ties together a client's face, brush and animator for the level. The face renderer comes from
 * the brush when there is one, and colour changes go to that renderer's own material. At start it
 * binds a splat map to the face unless an enabled brush has done so. Posing picks an animation
 * trigger from the level's makeup type and works once per client.
 */
#include "level/client/makeup_application.h"

#include "beauty/brush/apply_makeup.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "level/level.h"

namespace game {
namespace {

std::string_view PoseTrigger(MakeupApplicationType type) {
    switch (type) {
        case MakeupApplicationType::Lips: return "PoseLips";
        case MakeupApplicationType::Eyes: return "ApplyEyeShadow";
        case MakeupApplicationType::Face: return "ApplyFaceMask";
        default: return "Pose";
    }
}

}  // namespace

void MakeupApplication::Describe(engine::Schema<MakeupApplication>& schema) {
    schema.Field("containerPosition", &MakeupApplication::containerPosition);
    schema.Field("toolPosition", &MakeupApplication::toolPosition);
    schema.Field("influencerAnimator", &MakeupApplication::influencerAnimator);
    schema.Field("faceRenderer", &MakeupApplication::_faceRenderer);
    schema.Field("applyMakeupAutoMat", &MakeupApplication::applyMakeupAutoMat);
    schema.Field("applyMakeupManualMat", &MakeupApplication::applyMakeupManualMat);
    schema.Field("splatMapper", &MakeupApplication::splatMapper);
}

void MakeupApplication::OnCreated() {
    // Includes inactive objects, so a brush that is switched off still supplies the head.
    brush = object().GetComponentInChildren<ApplyMakeup>(engine::Search::IncludeInactive);
    if (brush) _faceRenderer = brush->head;
}

engine::Ref<engine::Renderer> MakeupApplication::faceRenderer() const {
    // Callers may ask before OnCreated has run, so the renderer is looked up on demand and kept.
    // The result is null if there is neither a set renderer nor a brush to be found.
    if (_faceRenderer) return _faceRenderer;
    if (const auto found = object().GetComponentInChildren<ApplyMakeup>()) _faceRenderer = found->head;
    return _faceRenderer;
}

void MakeupApplication::OnStart() {
    if (const engine::Ref<Level> level = GameManager::CurrentLevel()) level->SetTextureResult();
    if (brush && brush->IsEnabled()) return;  // It has bound a map of its own, which a blank one would hide.
    // The shader is set before Init, which binds the map to the face's own material.
    splatMapper.drawShader = LevelAssets::Instance().splatMapShader;
    splatMapper.Init(_faceRenderer->OwnMaterial(), nullptr);
}

engine::Material& MakeupApplication::FaceMaterial() const {
    return *faceRenderer()->OwnMaterial();
}

void MakeupApplication::SetBonusLevel(const engine::Color& afterColor, bool useGlitter) const {
    // ToolTint reads this same property from its face, so the tool's tip can follow the colour set
    // here.
    FaceMaterial().SetColor("_AfterColor", afterColor);
    // The flag becomes a float: 1 for glitter, 0 for none.
    FaceMaterial().SetFloat("_UseGlitter", useGlitter);
}

void MakeupApplication::PoseForCamera() {
    // Nothing here clears the flag again, not even ResetAnim, so later calls do nothing.
    if (std::exchange(applyAnimationIsPlaying, true)) return;
    engine::log::Error("POSE!");
    influencerAnimator->SetTrigger(PoseTrigger(GameManager::CurrentLevel()->makeupApplicationType));
}

void MakeupApplication::ResetAnim() const {
    // Cleared as well as playing the idle state, so the parameter does not stay set behind it.
    influencerAnimator->SetBool("IsApplyMakeUp", false);
    influencerAnimator->Play("SelectIdle");
}

}  // namespace game
