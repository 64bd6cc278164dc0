#pragma once

#include "beauty/brush/apply_makeup.h"

namespace game {

/// What sets one type of brush apart.
struct BrushSettings {
    /// Nothing for a value that is no type.
    static std::optional<BrushSettings> Of(ApplyMakeup::BrushType type);

    std::string_view tool;  ///< In the catalogue.
    std::shared_ptr<engine::Texture> stamp;
    float stampSize;  ///< A stamp is 1 / stampSize of the map across.
    std::string_view colorProperty;
    std::string_view glitterProperty;  ///< Empty for a product that never glitters.
    engine::Color channel;
    float finishPercentage;
    bool isPowder;  ///< It puffs, and sounds dry.
};

}  // namespace game
