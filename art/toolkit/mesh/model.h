#pragma once

#include <string_view>

#include "art/toolkit/mesh/material.h"
#include "art/toolkit/mesh/mesh.h"

namespace art {

/// What one draw call shows.
struct Part {
    Mesh mesh;
    Material material;
};

/// Something rigid, made of several materials.
struct Parts : std::vector<Part> {
    using vector::vector;

    /// Parts of the same material become one.
    Parts& Add(const Part& part);
    Parts& Add(const Parts& parts);
    Parts& Move(const Mat4& transform);
    Parts Moved(const Mat4& transform) const { return Parts(*this).Move(transform); }
};

/// Another form of a node's mesh, with the same vertices in the same order.
struct BlendShape {
    std::string name;
    Mesh target;
};

/// Everything here is in the model's space; the file gets it relative to the node and its parent.
struct Node {
    std::string name;
    std::string parent;  ///< Empty at the top of the tree.
    Vec3 pivot;
    Quat rotation;  ///< Of the node's own axes.
    Mesh mesh;      ///< Empty for a group, a marker or a bone.
    Material material;
    std::vector<BlendShape> blendShapes;

    /// Collision shapes are not drawn, and take no part in lighting.
    bool IsCollider() const { return name.ends_with("Collider"); }
    bool IsSkinned() const { return !mesh.vertices.empty() && mesh.vertices.front().weights != Vec4(); }
};

/// A tree of named nodes, parents first.
struct Model {
    /// Throws when the name is taken or the parent is missing. The reference lasts until the next node is added.
    Node& Add(Node node);
    /// One node that moves as a whole. It draws the first material; children NAME_2, NAME_3... draw the others.
    Node& Add(const std::string& name, const Parts& parts, const Vec3& pivot = {}, const std::string& parent = {});
    /// Hangs another model's tree under `parent`.
    Model& Add(const Model& other, const std::string& parent = {});

    /// Throws when there is none of that name.
    Node& Find(std::string_view name);
    const Node& Find(std::string_view name) const;

    Model& Move(const Mat4& transform);
    /// Moves one node and those below it, as an animation would; skinned meshes follow their bones.
    Model& Pose(std::string_view name, const Mat4& transform);
    /// Blends every mesh that has a shape of this name towards it.
    Model& Blend(std::string_view shape, float weight = 1);
    /// Takes out a node and those below it.
    Model& Remove(std::string_view name);

    /// Of what is drawn, leaving out shadow decals.
    Bounds Extent() const;
    std::size_t TriangleCount() const;

    std::vector<Node> nodes;
    std::vector<std::string> bones;  ///< The nodes that Vertex::bones counts.
};

}  // namespace art
