#pragma once

#include <string_view>

#include "core/game/catalogue/makeup_application_type.h"

namespace game {

/// What a request card calls that kind of makeup; empty for None.
constexpr std::string_view ProductName(MakeupApplicationType kind) {
    switch (kind) {
        case MakeupApplicationType::Eyes: return "眼影";
        case MakeupApplicationType::Lips: return "口红";
        case MakeupApplicationType::Cheeks: return "腮红";
        case MakeupApplicationType::Face: return "面膜";
        default: return {};
    }
}

}  // namespace game
