#include "beauty/brush/brush_settings.h"

#include "core/game/catalogue/mesh_assets.h"

namespace game {
namespace {

constexpr float kFinishApplyMakeupPercentage = 0.9f;
constexpr float kFinishApplyMakeupPercentageEyes = 0.75f;
constexpr float kFinishApplyMakeupPercentageBlush = 0.5f;

}  // namespace

std::optional<BrushSettings> BrushSettings::Of(ApplyMakeup::BrushType type) {
    using enum ApplyMakeup::BrushType;
    const MeshAssets::ApplicationBrush& stamps = MeshAssets::Instance().applicationBrush;
    // clang-format off
    switch (type) {
        case lipStick:
            return {{"Freehand_QTips", stamps.lipBrush, stamps.lipBrushSize,
                     "_AfterColor2", "_UseGlitter", {0, 1, 0, 0}, kFinishApplyMakeupPercentage, false}};
        case faceMask:
            return {{"Freehand_Cottonpad", stamps.faceBrush, stamps.faceBrushSize,
                     "_AfterColor", "", {1, 0, 0, 0}, kFinishApplyMakeupPercentage, false}};
        case blush:
            return {{"Freehand_BlushBrush", stamps.blushBrush, stamps.blushBrushSize,
                     "_AfterColor3", "_UseGlitter1", {0, 0, 1, 0}, kFinishApplyMakeupPercentageBlush, true}};
        case eyeShadow:
            return {{"Freehand_EyeShadowBrush", stamps.eyeShadowBrush, stamps.eyeShadowBrushSize,
                     "_AfterColor4", "_UseGlitter2", {0, 0, 0, 1}, kFinishApplyMakeupPercentageEyes, true}};
    }
    // clang-format on
    return std::nullopt;
}

}  // namespace game
