/*
 * Every late frame and field change places the liquid surface by level and passes the height to
 * the materials.
 */
#include "level/stations/melting/spoon_liquid.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr float kEmptyHeight = -0.2f;  ///< From the spoon's origin.
constexpr float kFullDepth = 0.2838f;

}  // namespace

void SpoonLiquid::Describe(engine::Schema<SpoonLiquid>& schema) {
    schema.Field("crayonMat", &SpoonLiquid::crayonMat);
    schema.Field("level", &SpoonLiquid::level);
}

void SpoonLiquid::Show() {
    // Latches: once full, it stays filled even if level drops, and "_Level" is no longer written.
    filled = filled || level >= 1;

    engine::Vec3 position = transform().Position();
    // At level 0.5 this is -0.2 + 0.1419, so 0.0581 below the parent.
    position.y = object().Parent()->transform().Position().y + kEmptyHeight + engine::Clamp01(level) * kFullDepth;
    transform().SetPosition(position);

    crayonMat->SetFloat("_LiquidLevel", position.y);
    crayonMat->SetFloat("_MeltLevel", level * level * level);
    if (!filled) object().GetComponent<engine::Renderer>()->SharedMaterial()->SetFloat("_Level", level);
}

}  // namespace game
