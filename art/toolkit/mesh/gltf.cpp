/*
 * Turns a Model into a .glb file and saves the textures that its materials use. ModelWriter walks
 * the nodes in order, and each node pulls in its mesh, which pulls in accessors, a material and
 * textures, every step returning the index or name that the step above writes down. The skin
 * follows once all nodes are listed. Everything is mirrored in z on the way, so positions,
 * rotations and bind matrices must change together.
 */
#include "art/toolkit/mesh/gltf.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "art/toolkit/mesh/glb_file.h"

namespace art {
namespace {

using Json = nlohmann::json;
using Storage = GlbFile::Storage;

/// In the order of Shader.
constexpr const char* kShaderNames[] = {"Toy",  "Painted", "Metal",  "Glass",  "Skin",
                                        "Hair", "Face",    "Liquid", "Shadow", "Unlit"};
// Up to this many vertices, the highest index is 65533, which stays clear of 65535, a value that
// glTF forbids as a 16-bit index.
constexpr std::size_t kMaxShortIndex = 65534;

/// glTF is right-handed: its z runs the other way.
const Mat4 kMirror = Scaled({1, 1, -1});

Mat4 RestPose(const Node& node) {
    return Compose(node.pivot, node.rotation);
}

/// Lays out one value for each vertex.
template <class Value>
std::vector<float> Gather(const Mesh& mesh, Value value) {
    std::vector<float> values;
    for (const Vertex& vertex : mesh.vertices) {
        const auto element = value(vertex);
        for (int i = 0; i < element.length(); ++i) values.push_back(element[i]);
    }
    return values;
}

// Replaces only an exactly zero direction; any other passes through at its own length.
Vec3 UnitOrUp(const Vec3& direction) {
    return direction == Vec3() ? kUp : direction;
}

// Gathers state in `file`, `materials` and `textureNames`, so one writer serves one Write. It
// keeps references to the output and the model, which must outlive it.
class ModelWriter {
public:
    ModelWriter(const Output& out, std::string_view name, const Model& model) : out(out), name(name), model(model) {}

    void Write() {
        file.json["scene"] = 0;
        // Must come before the nodes, because AddNode adds each top node to this scene.
        file.Append("scenes", {{"nodes", Json::array()}});
        for (const Node& node : model.nodes) AddNode(node);
        if (!model.bones.empty()) AddSkin();
        out.Write(name + ".glb", file.Bytes());
    }

private:
    // Holds for the file too, since AddNode appends one entry for each of the model's nodes, in
    // the same order.
    int IndexOf(const std::string& node) const { return &model.Find(node) - model.nodes.data(); }

    void AddNode(const Node& node) {
        const Node top;
        const Node& parent = node.parent.empty() ? top : model.Find(node.parent);
        // Pivots and rotations are in the model's space, while glTF wants them relative to the
        // parent. With an unturned parent at (0, 1, 0), a pivot at (0, 3, 2) gives (0, 2, 2),
        // written as (0, 2, -2).
        const Vec3 position = Inverse(parent.rotation) * (node.pivot - parent.pivot);
        const Quat rotation = Inverse(parent.rotation) * node.rotation;

        Json entry{{"name", node.name}};
        if (position != Vec3()) entry["translation"] = {position.x, position.y, -position.z};
        // Mirroring z keeps the turn about z and reverses those about x and y.
        if (rotation != Quat()) entry["rotation"] = {-rotation.x, -rotation.y, rotation.z, rotation.w};
        if (!node.mesh.indices.empty()) entry["mesh"] = AddMesh(node);
        // AddSkin later makes the only skin, at index 0.
        if (node.IsSkinned()) entry["skin"] = 0;
        const int index = file.Append("nodes", entry);
        if (node.parent.empty()) {
            file.json["scenes"][0]["nodes"].push_back(index);
        } else {
            // The parent must stand before its children in the model: indexing past the end would
            // fill the list with nulls and shift later indices.
            file.json["nodes"][IndexOf(node.parent)]["children"].push_back(index);
        }
    }

    int AddMesh(const Node& node) {
        // A skinned mesh stays in the model's space, where its bones' bind poses expect it.
        const Mat4 toFile = node.IsSkinned() ? kMirror : kMirror * Inverse(RestPose(node));
        const Mesh mesh = node.mesh.Moved(toFile);
        const std::vector<float> indices(mesh.indices.begin(), mesh.indices.end());
        const Storage indexStorage = mesh.vertices.size() <= kMaxShortIndex ? Storage::Whole16 : Storage::Whole32;

        Json entry{{"name", node.name}};
        Json primitive{{"attributes", AddAttributes(mesh, node)},
                       {"indices", file.AddAccessor(indices, 1, indexStorage, GlbFile::Use::Indices)},
                       {"material", AddMaterial(node.material)}};
        for (const BlendShape& shape : node.blendShapes) {
            // The shape goes through the same transform as the mesh, or their difference would be
            // meaningless. Names are listed in the order of the targets.
            primitive["targets"].push_back(AddTarget(mesh, shape.target.Moved(toFile)));
            entry["extras"]["targetNames"].push_back(shape.name);
        }
        entry["primitives"].push_back(primitive);
        return file.Append("meshes", entry);
    }

    Json AddAttributes(const Mesh& mesh, const Node& node) {
        Json attributes = AddForm(mesh);
        attributes["COLOR_0"] = AddCompact(Gather(mesh, [](const Vertex& v) { return v.color; }), 3);
        // glTF counts v from the top, so 0.25 becomes 0.75.
        attributes["TEXCOORD_0"] =
            AddCompact(Gather(mesh, [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); }), 2);
        attributes["TEXCOORD_1"] = AddCompact(Gather(mesh, [](const Vertex& v) { return v.light; }), 2);
        if (node.material.shader == Shader::Hair || node.material.shader == Shader::Face) {
            const auto tangents = Gather(mesh, [](const Vertex& v) { return Vec4(UnitOrUp(v.tangent), 1); });
            attributes["TANGENT"] = file.AddAccessor(tangents, 4, Storage::Float);
        }
        if (node.IsSkinned()) {
            // Scales the weights to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If all
            // are zero the division gives NaN, and the file writer throws.
            const auto shares = [](const Vertex& v) { return v.weights / Dot(v.weights, Vec4(1)); };
            attributes["JOINTS_0"] =
                file.AddAccessor(Gather(mesh, [](const Vertex& v) { return v.bones; }), 4, Storage::Whole8);
            attributes["WEIGHTS_0"] = AddCompact(Gather(mesh, shares), 4);
        }
        return attributes;
    }

    Json AddForm(const Mesh& mesh) {
        const std::vector<float> positions = Gather(mesh, [](const Vertex& v) { return v.position; });
        const int position = file.AddAccessor(positions, 3, Storage::Float);
        file.AddRange(position, positions, 3);
        const std::vector<float> normals = Gather(mesh, [](const Vertex& v) { return v.normal; });
        return {{"POSITION", position}, {"NORMAL", file.AddAccessor(normals, 3, Storage::Float)}};
    }

    // Stores differences from the mesh, vertex by vertex, so both must list their vertices in the
    // same order. A height of 1 that becomes 1.25 is stored as 0.25.
    Json AddTarget(const Mesh& mesh, Mesh target) {
        if (target.vertices.size() != mesh.vertices.size()) {
            throw std::runtime_error("a blend shape does not have the vertices of its mesh");
        }
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            target.vertices[i].position -= mesh.vertices[i].position;
            target.vertices[i].normal -= mesh.vertices[i].normal;
        }
        return AddForm(target);
    }

    /// Values that all lie in 0..1 take half the room.
    int AddCompact(const std::vector<float>& values, int width) {
        const bool fractions = std::ranges::all_of(values, [](float value) { return value >= 0 && value <= 1; });
        return file.AddAccessor(values, width, fractions ? Storage::Fraction16 : Storage::Float);
    }

    int AddMaterial(const Material& material) {
        if (const auto known = std::ranges::find(materials, material); known != materials.end()) {
            return known - materials.begin();
        }
        // `materials` runs parallel to the file's list, so that a place found here is also the
        // index there.
        materials.push_back(material);
        Json extras{{"shader", kShaderNames[static_cast<int>(material.shader)]}, {"_Gloss", material.gloss}};
        if (material.tint != Vec3(1)) {
            // A tint of (1, 0.5, 0) becomes 255, 128 and 0, thus "#FF8000".
            const glm::ivec3 bytes = glm::round(glm::clamp(material.tint, 0.0f, 1.0f) * 255.0f);
            extras["_Color"] = fmt::format("#{:02X}{:02X}{:02X}", bytes.x, bytes.y, bytes.z);
        }
        for (const auto& [property, texture] : material.textures) extras[property] = AddTexture(texture);
        // Later groups win: a number replaces a texture of the same property, or the gloss set
        // above.
        for (const auto& [property, number] : material.numbers) extras[property] = number;
        for (const auto& [property, text] : material.texts) extras[property] = text;
        return file.Append("materials", {{"extras", extras}});
    }

    /// Saves a texture the first time it is met, and returns the name by which the game loads it.
    std::string AddTexture(const SharedTexture& texture) {
        if (!textureNames.contains(texture)) {
            // The count includes textures with names of their own, so an unnamed one met second
            // ends in _map2.
            const std::string ownName = fmt::format("{}_map{}", name, textureNames.size() + 1);
            textureNames[texture] = texture->name.empty() ? ownName : texture->name;
            SaveTexture(out, {textureNames[texture], texture->image, texture->repeats});
        }
        return out.ResourceName(textureNames[texture]);
    }

    void AddSkin() {
        Json skin;
        std::vector<float> inverseBinds;
        for (const std::string& bone : model.bones) {
            skin["joints"].push_back(IndexOf(bone));
            // Reads from right to left: from the file's space back to the model's, into the bone's
            // rest pose, then mirrored again to match the bone's node in the file.
            const Mat4 inverseBind = kMirror * Inverse(RestPose(model.Find(bone))) * kMirror;
            inverseBinds.insert(inverseBinds.end(), glm::value_ptr(inverseBind), glm::value_ptr(inverseBind) + 16);
        }
        // Matrices are not vertex data, so their view must have neither target nor stride.
        skin["inverseBindMatrices"] = file.AddAccessor(inverseBinds, 16, Storage::Float, GlbFile::Use::Other);
        file.Append("skins", skin);
    }

    const Output& out;
    std::string name;
    const Model& model;
    GlbFile file;
    std::vector<Material> materials;
    std::map<SharedTexture, std::string> textureNames;
};

}  // namespace

void SaveTexture(const Output& out, const Texture& texture) {
    SavePicture(out, texture.name, texture.image, {.repeat = texture.repeats, .bleed = false});
}

void SaveModel(const Output& out, std::string_view name, const Model& model) {
    // The .glb is written last. When a mesh throws there is none, though textures of earlier
    // materials may already be saved.
    ModelWriter(out, name, model).Write();
}

}  // namespace art
