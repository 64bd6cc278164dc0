/*
 * Builds and changes a tree of named nodes whose geometry is kept in model space. Because of that,
 * moving a branch means applying one and the same matrix to each of its nodes, with no chain of
 * parent transforms. Tree operations first collect the names of a branch and then act on the nodes
 * by name. Skinned meshes are treated apart: they follow the bones that move, not their own place
 * in the tree.
 */
#include "art/toolkit/mesh/model.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

// One pass is enough because parents come before their children in the list, so a parent's name is
// already in the set when a child is reached. An unknown name throws in Find.
std::set<std::string> Branch(const Model& model, std::string_view name) {
    std::set<std::string> branch{model.Find(name).name};
    for (const Node& node : model.nodes) {
        if (branch.contains(node.parent)) branch.insert(node.name);
    }
    return branch;
}

void MoveNode(Node& node, const Mat4& transform) {
    node.pivot = TransformPoint(transform, node.pivot);
    // A node with the default rotation keeps it even if the transform turns; only its pivot and
    // meshes move. Other rotations are rebuilt from their moved forward and up directions.
    if (node.rotation != Quat()) {
        node.rotation = LookRotation(TransformVector(transform, node.rotation * kForward),
                                     TransformVector(transform, node.rotation * kUp));
    }
    node.mesh.Move(transform);
    for (BlendShape& shape : node.blendShapes) shape.target.Move(transform);
}

void BlendVertex(Vertex& vertex, const Vertex& target, float weight) {
    vertex.position += (target.position - vertex.position) * weight;
    vertex.normal = Normalize(vertex.normal + (target.normal - vertex.normal) * weight);
}

void FollowBones(Mesh& mesh, const std::vector<bool>& boneMoves, const Mat4& transform) {
    const Mesh moved = mesh.Moved(transform);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        float weight = 0;
        // The share of moving bones sets how far the vertex goes: with 0.7 on a moving bone and
        // 0.3 on a still one, it covers 70% of the way. Even a slot of zero weight must hold a
        // valid place in the bone list, as at() throws otherwise.
        for (int slot = 0; slot < 4; ++slot) weight += boneMoves.at(vertex.bones[slot]) * vertex.weights[slot];
        BlendVertex(vertex, moved.vertices[i], weight);
    }
}

}  // namespace

Parts& Parts::Add(const Part& part) {
    // Materials compare their textures by pointer, so two separately made copies of one picture
    // keep their parts apart.
    const auto same = std::ranges::find(*this, part.material, &Part::material);
    if (same == end()) {
        push_back(part);
    } else {
        same->mesh.Add(part.mesh);
    }
    return *this;
}

Parts& Parts::Add(const Parts& parts) {
    for (const Part& part : parts) Add(part);
    return *this;
}

Parts& Parts::Move(const Mat4& transform) {
    for (Part& part : *this) part.mesh.Move(transform);
    return *this;
}

Node& Model::Add(Node node) {
    if (std::ranges::count(nodes, node.name, &Node::name) > 0) {
        throw std::runtime_error("two nodes are named '" + node.name + "'");
    }
    // Both checks come before the insertion, so a throw leaves the model as it was.
    if (!node.parent.empty()) Find(node.parent);
    return nodes.emplace_back(std::move(node));
}

Node& Model::Add(const std::string& name, const Parts& parts, const Vec3& pivot, const std::string& parent) {
    const Parts merged = Parts().Add(parts);
    const Part first = merged.empty() ? Part() : merged.front();
    Add(Node{name, parent, pivot, {}, first.mesh, first.material});
    for (std::size_t i = 1; i < merged.size(); ++i) {
        Add(Node{name + "_" + std::to_string(i + 1), name, pivot, {}, merged[i].mesh, merged[i].material});
    }
    // Looked up again because adding the children may have moved the nodes in memory.
    return Find(name);
}

Model& Model::Add(const Model& other, const std::string& parent) {
    for (Node node : other.nodes) {
        if (node.parent.empty()) node.parent = parent;
        Add(std::move(node));
    }
    // Vertices store places in this list, so a list that is already there is not replaced or
    // extended.
    if (bones.empty()) bones = other.bones;
    return *this;
}

const Node& Model::Find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    if (found == nodes.end()) throw std::runtime_error("no node is named '" + std::string(name) + "'");
    return *found;
}

Node& Model::Find(std::string_view name) {
    return const_cast<Node&>(std::as_const(*this).Find(name));
}

Model& Model::Move(const Mat4& transform) {
    for (Node& node : nodes) MoveNode(node, transform);
    return *this;
}

Model& Model::Pose(std::string_view name, const Mat4& transform) {
    const std::set<std::string> branch = Branch(*this, name);
    std::vector<bool> boneMoves;
    for (const std::string& bone : bones) boneMoves.push_back(branch.contains(bone));
    for (Node& node : nodes) {
        if (node.IsSkinned()) {
            FollowBones(node.mesh, boneMoves, transform);
            // The shapes follow by their own bones and weights, so that a later Blend still fits
            // the posed mesh.
            for (BlendShape& shape : node.blendShapes) FollowBones(shape.target, boneMoves, transform);
        } else if (branch.contains(node.name)) {
            MoveNode(node, transform);
        }
    }
    return *this;
}

Model& Model::Blend(std::string_view shape, float weight) {
    for (Node& node : nodes) {
        const auto found = std::ranges::find(node.blendShapes, shape, &BlendShape::name);
        if (found == node.blendShapes.end()) continue;
        for (std::size_t i = 0; i < node.mesh.vertices.size(); ++i) {
            // The weight counts from the current form, not from the original: blending twice by
            // 0.5 ends at 0.75. A target with fewer vertices than the mesh throws.
            BlendVertex(node.mesh.vertices[i], found->target.vertices.at(i), weight);
        }
    }
    return *this;
}

Model& Model::Remove(std::string_view name) {
    const std::set<std::string> branch = Branch(*this, name);
    // The bone list keeps its names, so the places stored in the remaining vertices do not shift.
    std::erase_if(nodes, [&](const Node& node) { return branch.contains(node.name); });
    return *this;
}

Bounds Model::Extent() const {
    Bounds bounds;
    for (const Node& node : nodes) {
        if (node.IsCollider() || node.material.shader == Shader::Shadow) continue;
        for (const Vertex& vertex : node.mesh.vertices) bounds.Include(vertex.position);
    }
    return bounds;
}

// Unlike Extent, this also counts colliders and shadow decals.
std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Node& node : nodes) count += node.mesh.TriangleCount();
    return count;
}

}  // namespace art
