#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every object is on one of up to 32 layers, by which cameras and physics tell things apart.
namespace layers {

inline constexpr int kCount = 32;

void Define(std::vector<std::string> names);
std::optional<int> Find(std::string_view name);
/// Throws when no layer has that name.
int Index(std::string_view name);

}  // namespace layers

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> (layer & (layers::kCount - 1)) & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
