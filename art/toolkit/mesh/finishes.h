#pragma once

#include "art/toolkit/mesh/model.h"

// The colours and surfaces that the kitchen and its things share. Few finishes mean few draw calls once parts merge.
namespace art::toy {

using Hex = std::uint32_t;

inline constexpr Hex kCream = 0xFFF8F0;
inline constexpr Hex kPink = 0xFF8FB4;
inline constexpr Hex kBlush = 0xFFC4D6;
inline constexpr Hex kCherry = 0xF02A68;
inline constexpr Hex kPeach = 0xFFB48E;
inline constexpr Hex kLemon = 0xFFD45E;
inline constexpr Hex kMint = 0x7FDCC0;
inline constexpr Hex kSky = 0x7CCBF8;
inline constexpr Hex kLilac = 0xB49BF0;
inline constexpr Hex kViolet = 0x9C78E8;
inline constexpr Hex kLeaf = 0x55BE62;
inline constexpr Hex kWood = 0xF8D3A0;
inline constexpr Hex kDarkWood = 0xDDA066;
inline constexpr Hex kGold = 0xFFCF6B;

inline const Material kMatte{Shader::Toy, 0.3f};
inline const Material kGlaze{Shader::Toy, 0.85f};
inline const Material kMetal{Shader::Metal, 0.9f};
inline const Material kGlass{Shader::Glass, 1};

inline Part Matte(Mesh mesh, Hex color) {
    return {mesh.Paint(Linear(color)), kMatte};
}
inline Part Glazed(Mesh mesh, Hex color) {
    return {mesh.Paint(Linear(color)), kGlaze};
}
inline Part Metal(Mesh mesh, Hex color = kGold) {
    return {mesh.Paint(Linear(color)), kMetal};
}
inline Part Glass(Mesh mesh, Hex color = 0xC4ECFA) {
    return {mesh.Paint(Linear(color)), kGlass};
}

/// Paints from one colour at the height `low` to another at `high`.
inline auto Rising(Hex from, Hex to, float low, float high) {
    return
        [=](const Vertex& vertex) { return Lerp(Linear(from), Linear(to), SmoothStep(low, high, vertex.position.y)); };
}

}  // namespace art::toy
