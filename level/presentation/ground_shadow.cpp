#include "level/presentation/ground_shadow.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr float kGrowth = 0.35f;  ///< By the time it has faded.

}  // namespace

void GroundShadow::Describe(engine::Schema<GroundShadow>& schema) {
    schema.Field("caster", &GroundShadow::caster);
    schema.Field("staysUnder", &GroundShadow::staysUnder);
    schema.Field("groundY", &GroundShadow::groundY);
    schema.Field("fadeHeight", &GroundShadow::fadeHeight);
}

void GroundShadow::OnStart() {
    if (staysUnder) object().SetParent(staysUnder);
}

void GroundShadow::OnLateFrame() {
    const engine::Vec3 above = caster->transform().Position();
    const float faded = engine::InverseLerp(0, fadeHeight, above.y - groundY);
    transform().SetPositionAndRotation({above.x, groundY, above.z}, {});
    // Under a holder of its own it takes its caster's size, as that holder sees it.
    const float casterSize = staysUnder ? caster->transform().Scale().x / staysUnder->transform().Scale().x : 1;
    transform().SetLocalScale(restScale * (casterSize * (1 + kGrowth * faded)));

    const engine::Ref<engine::Renderer> decal = object().GetComponent<engine::Renderer>();
    decal->SetEnabled(faded < 1);
    decal->OwnMaterial()->SetMainColor(engine::kWhite.WithAlpha((1 - faded) * (1 - faded)));
}

}  // namespace game
