/*
 * Maps a brush type to everything that differs between the tools: model name, stamp, shader
 * properties, mask channel, finishing threshold and sound family. The values are built afresh on
 * each call from the mesh catalogue and from the thresholds in ApplyMakeup, so nothing is cached
 * here.
 */
#include "beauty/brush/brush_settings.h"

#include "core/game/catalogue/mesh_assets.h"

namespace game {

std::optional<BrushSettings> BrushSettings::Of(ApplyMakeup::BrushType type) {
    using enum ApplyMakeup::BrushType;
    const MeshAssets::ApplicationBrush& stamps = MeshAssets::Instance().applicationBrush;
    // clang-format off
    switch (type) {
        // Each type sets exactly one component of the channel: face mask the first, lipstick the
        // second, blush the third, eye shadow the fourth. A new type must not reuse one, or the
        // two could no longer be told apart by channel.
        case lipStick:
            return {{"Freehand_QTips", stamps.lipBrush, stamps.lipBrushSize,
                     "_AfterColor2", "_UseGlitter", {0, 1, 0, 0}, ApplyMakeup::finishApplyMakeupPercentage, false}};
        case faceMask:
            return {{"Freehand_Cottonpad", stamps.faceBrush, stamps.faceBrushSize,
                     "_AfterColor", "", {1, 0, 0, 0}, ApplyMakeup::finishApplyMakeupPercentage, false}};
        case blush:
            return {{"Freehand_BlushBrush", stamps.blushBrush, stamps.blushBrushSize,
                     "_AfterColor3", "_UseGlitter1", {0, 0, 1, 0}, ApplyMakeup::finishApplyMakeupPercentageBlush, true}};
        case eyeShadow:
            return {{"Freehand_EyeShadowBrush", stamps.eyeShadowBrush, stamps.eyeShadowBrushSize,
                     "_AfterColor4", "_UseGlitter2", {0, 0, 0, 1}, ApplyMakeup::finishApplyMakeupPercentageEyes, true}};
    }
    // clang-format on
    return std::nullopt;
}

}  // namespace game
