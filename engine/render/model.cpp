/*
 * Turns a binary glTF file into a document of nested objects and a mesh for each node that has
 * one. Model walks the default scene once, describing nodes and reading each mesh whole, after
 * which the mesh drops its geometry. From then on the meshes share one GeometrySource, which
 * parses the file again when one of them is read. Errors met on the way come out as a DataError
 * with the file's name.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <glm/ext/quaternion_double.hpp>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/render/gltf_geometry.h"

namespace engine {
namespace {

constexpr std::string_view kGlb = ".glb";

Data ToData(const tinygltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    if (value.IsNumber()) return value.GetNumberAsDouble();
    if (value.IsString()) return value.Get<std::string>();
    // A value that is neither list nor record has no elements and no keys, so null becomes an
    // empty record.
    Data data = value.IsArray() ? Data::List() : Data::Record();
    for (std::size_t i = 0; i < value.ArrayLen(); ++i) data.Append(ToData(value.Get(static_cast<int>(i))));
    for (const std::string& key : value.Keys()) data.Set(key, ToData(value.Get(key)));
    return data;
}

Data ToData(const Vec3& vector) {
    return Data::List({vector.x, vector.y, vector.z});
}

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!reader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the loader's message is kept, and its warnings are dropped.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return file;
}

/// Null when there is no such file; throws a DataError when it is unsound.
std::optional<tinygltf::Model> ReadModel(const std::string& name) {
    const std::optional<std::string> bytes = resources::ReadFile(name, kGlb);
    if (!bytes) return std::nullopt;
    try {
        return Parse(*bytes);
    } catch (const std::exception& error) {
        throw DataError(name + ".glb: " + error.what());
    }
}

/// Reads the geometry of a file's meshes again, once they have let go of it. Each reading of the file brings along
/// the geometry of the others that hold nothing, neither geometry nor a device copy, which saves reading the file for
/// each: a model's meshes are mostly drawn together, the first time and whenever they come back.
class GeometrySource {
public:
    explicit GeometrySource(std::string name) : name(std::move(name)) {}

    void Add(const std::string& node, int index, const std::shared_ptr<const Mesh>& mesh) {
        nodes.emplace(node, Node{index, mesh});
    }

    Geometry Read(const std::string& node) {
        // Taken out of the map, so geometry read ahead is handed over once and not held twice.
        if (auto ahead = readAhead.extract(node)) return std::move(ahead.mapped());
        const std::optional<tinygltf::Model> file = ReadModel(name);
        if (!file) throw DataError("there is no longer a model named '" + name + "'");
        try {
            for (const auto& [other, entry] : nodes) {
                // If A, B and C all hold nothing, Read("A") returns A's geometry and keeps that of
                // B and C, whose next readings then need no file.
                if (other == node || readAhead.contains(other)) continue;
                const std::shared_ptr<const Mesh> mesh = entry.mesh.lock();
                if (mesh && mesh->HoldsNothing()) readAhead.emplace(other, ReadNode(*file, other));
            }
            return ReadNode(*file, node);
        } catch (const std::exception& error) {
            throw DataError(name + ".glb: " + error.what());
        }
    }

private:
    struct Node {
        int index = 0;
        // Weak, because the mesh's own source function holds the GeometrySource; a shared pointer
        // would keep both alive for good.
        std::weak_ptr<const Mesh> mesh;
    };

    Geometry ReadNode(const tinygltf::Model& file, const std::string& node) const {
        return ReadGltfGeometry(file, file.nodes.at(nodes.at(node).index));
    }

    std::string name;
    std::map<std::string, Node> nodes;  ///< Those with a mesh, by name.
    std::map<std::string, Geometry> readAhead;
};

/// All that the engine keeps of a file. Its meshes read their geometry when they are first needed.
class Model : public Asset {
public:
    // The source gets `this->name`, as the parameter of that name has been moved from by then. It
    // relies on `name` being declared before `source`.
    Model(std::string name, const tinygltf::Model& file)
        : name(std::move(name)), source(std::make_shared<GeometrySource>(this->name)) {
        // The default scene is -1 when the file names none, and the first is taken; a file without
        // scenes throws.
        AddChildren(document, file, file.scenes.at(std::max(file.defaultScene, 0)).nodes);
    }

    static std::shared_ptr<Model> Import(const std::string& name) {
        const std::optional<tinygltf::Model> file = ReadModel(name);
        if (!file) return nullptr;
        try {
            return std::make_shared<Model>(name, *file);
        } catch (const std::exception& error) {
            throw DataError(name + ".glb: " + error.what());
        }
    }

    Data document = Data::Record();
    std::map<std::string, std::shared_ptr<Mesh>> meshes;  ///< By node; null for a node without one.

private:
    void AddChildren(Data& parent, const tinygltf::Model& file, const std::vector<int>& nodes) {
        if (nodes.empty()) return;
        Data children = Data::Record();
        for (const int index : nodes) {
            children.Set(file.nodes.at(index).name, DescribeNode(file, file.nodes[index], index));
        }
        parent.Set("children", std::move(children));
    }

    Data DescribeNode(const tinygltf::Model& file, const tinygltf::Node& node, int index) {
        // Enters the node with a null mesh, which also finds duplicates. Names must be unique in
        // the whole model, not just among siblings, as meshes and bones are looked up by name
        // alone.
        if (!meshes.try_emplace(node.name).second) throw std::runtime_error("two nodes are named '" + node.name + "'");
        // Only translation, rotation and scale are read below, so a matrix would be lost.
        if (!node.matrix.empty()) throw std::runtime_error("'" + node.name + "' is placed by a matrix");
        Data object = Data::Record();
        // Mirrored in z to go from right-handed to left-handed: (1, 2, 3) becomes (1, 2, -3).
        // Scale is the same either way.
        if (const auto& t = node.translation; !t.empty()) object.Set("position", ToData(Vec3(t[0], t.at(1), -t.at(2))));
        if (const auto& s = node.scale; !s.empty()) object.Set("scale", ToData(Vec3(s[0], s.at(1), s.at(2))));
        if (const auto& r = node.rotation; !r.empty()) {
            // The file has x, y, z, w, while the constructor takes w first. Mirroring z reverses
            // turns about x and y and keeps those about z, so 90 degrees about y becomes -90.
            object.Set("rotation", ToData(ToEuler(Quat(glm::dquat(r.at(3), -r.at(0), -r.at(1), r.at(2))))));
        }
        if (node.mesh >= 0) AddRenderer(object.Set("components", Data::Record()), file, node, index);
        AddChildren(object, file, node.children);
        return object;
    }

    void AddRenderer(Data& components, const tinygltf::Model& file, const tinygltf::Node& node, int index) {
        // Read whole once, so that a flaw in the file shows now, and what is known of a mesh without its geometry
        // is known.
        const auto mesh = meshes[node.name] = std::make_shared<Mesh>(ReadGltfGeometry(file, node));
        // Asked before Unload, while the geometry is still there; afterwards it would have to be
        // read from the file again.
        const bool deforms = node.skin >= 0 || !mesh->GetGeometry().blendShapes.empty();
        // Captures the shared source and not the Model, so a mesh can outlive its model and still
        // be read.
        mesh->Unload([source = source, node = node.name] { return source->Read(node); });
        source->Add(node.name, index, mesh);
        Data& renderer = components.Set(deforms ? "SkinnedMeshRenderer" : "MeshRenderer", Data::Record());
        // The form that Mesh::Import splits at the '#'.
        renderer.Set("mesh", name + "#" + node.name);
        if (node.name.ends_with("Collider")) renderer.Set("enabled", false);

        // The first primitive's material stands for the whole mesh. A negative index means none,
        // which leaves a record with just the default shader.
        const int look = file.meshes[node.mesh].primitives[0].material;
        Data& material = renderer.Set("material", look < 0 ? Data::Record() : ToData(file.materials.at(look).extras));
        if (material["shader"].IsNull()) material.Set("shader", "Toy");

        if (node.skin < 0) return;
        // In the order of the skin's joints, since that is what a glTF vertex's joint numbers
        // count in.
        Data& bones = renderer.Set("bones", Data::List());
        for (const int joint : file.skins.at(node.skin).joints) bones.Append(file.nodes.at(joint).name);
    }

    std::string name;
    std::shared_ptr<GeometrySource> source;
};

}  // namespace

Data DescribeModel(const std::string& name) {
    return resources::Load<Model>(name)->document;
}

std::shared_ptr<Mesh> FindModelMesh(const std::string& model, const std::string& node) {
    const std::shared_ptr<Model> found = resources::Find<Model>(model);
    // Checked with contains first, as [] would add a null entry for an unknown name.
    return found && found->meshes.contains(node) ? found->meshes[node] : nullptr;
}

}  // namespace engine
