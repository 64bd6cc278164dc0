#include "level/client/makeup_application.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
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
}

void MakeupApplication::OnStart() {
    if (const engine::Ref<Level> level = GameManager::CurrentLevel()) level->SetTextureResult();
    splatMapper.drawShader = LevelAssets::Instance().splatMapShader;
    splatMapper.Init(_faceRenderer->OwnMaterial(), nullptr);
}

engine::Material& MakeupApplication::FaceMaterial() const {
    return *_faceRenderer->OwnMaterial();
}

void MakeupApplication::SetBonusLevel(const engine::Color& afterColor, bool useGlitter) const {
    FaceMaterial().SetColor("_AfterColor", afterColor);
    FaceMaterial().SetFloat("_UseGlitter", useGlitter);
}

void MakeupApplication::PoseForCamera() {
    if (std::exchange(applyAnimationIsPlaying, true)) return;
    engine::log::Error("POSE!");
    influencerAnimator->SetTrigger(PoseTrigger(GameManager::CurrentLevel()->makeupApplicationType));
}

void MakeupApplication::ResetAnim() const {
    influencerAnimator->SetBool("IsApplyMakeUp", false);
    influencerAnimator->Play("SelectIdle");
}

}  // namespace game
