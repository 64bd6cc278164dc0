#pragma once

#include <functional>

#include "art/toolkit/mesh/finishes.h"
#include "art/toolkit/mesh/shapes.h"

namespace art::clients {

/// A point for each share of the way round her, from the back.
using Seam = std::function<Vec3(float turns)>;

/// A cord along a seam.
inline Mesh Piping(const Seam& seam, float radius, int steps = 36) {
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) path.push_back(seam(static_cast<float>(i) / steps));
    return Tube(path, radius, steps, 5);
}

/// The fabric is laid on from the front, and repeats every half unit.
inline Part Cloth(Mesh mesh) {
    return {mesh.MapUv([](const Vertex& vertex) { return Vec2(vertex.position) * 2.0f; }), {Shader::Painted, 0.1f}};
}

inline Part Trim(Mesh mesh, toy::Hex color = toy::kCream) {
    return {mesh.Paint(Linear(color)), {.shader = Shader::Toy, .gloss = 0.25f, .numbers = {{"_ClientLight", 1}}}};
}

}  // namespace art::clients
