/*
 * Copies the face's "_AfterColor" to each "Tip" renderer below it every late frame, so changed
 * colours and exchanged tools are picked up.
 */
#include "level/client/tool_tint.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace game {

void ToolTint::Describe(engine::Schema<ToolTint>& schema) {
    schema.Field("face", &ToolTint::face);
}

void ToolTint::OnLateFrame() {
    // Forces the tip opaque, whatever alpha the product has.
    const engine::Color product = face->SharedMaterial()->GetColor("_AfterColor").WithAlpha(1);
    for (const auto& part : object().GetComponentsInChildren<engine::Renderer>()) {
        if (part->object().Name() == "Tip") part->OwnMaterial()->SetMainColor(product);
    }
}

}  // namespace game
