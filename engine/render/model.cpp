#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <glm/ext/quaternion_double.hpp>
#include <map>

#include "engine/assets/resources.h"
#include "engine/render/gltf_geometry.h"

namespace engine {
namespace {

constexpr std::string_view kGlb = ".glb";

Data ToData(const tinygltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    if (value.IsNumber()) return value.GetNumberAsDouble();
    if (value.IsString()) return value.Get<std::string>();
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
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return file;
}

/// All that the engine keeps of a file.
class Model : public Asset {
public:
    Model(std::string name, const tinygltf::Model& file) : name(std::move(name)) {
        AddChildren(document, file, file.scenes.at(std::max(file.defaultScene, 0)).nodes);
    }

    static std::shared_ptr<Model> Import(const std::string& name) {
        const std::optional<std::string> bytes = resources::ReadFile(name, kGlb);
        if (!bytes) return nullptr;
        try {
            return std::make_shared<Model>(name, Parse(*bytes));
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
        for (const int index : nodes) children.Set(file.nodes.at(index).name, DescribeNode(file, file.nodes[index]));
        parent.Set("children", std::move(children));
    }

    Data DescribeNode(const tinygltf::Model& file, const tinygltf::Node& node) {
        if (!meshes.try_emplace(node.name).second) throw std::runtime_error("two nodes are named '" + node.name + "'");
        if (!node.matrix.empty()) throw std::runtime_error("'" + node.name + "' is placed by a matrix");
        Data object = Data::Record();
        if (const auto& t = node.translation; !t.empty()) object.Set("position", ToData(Vec3(t[0], t.at(1), -t.at(2))));
        if (const auto& s = node.scale; !s.empty()) object.Set("scale", ToData(Vec3(s[0], s.at(1), s.at(2))));
        if (const auto& r = node.rotation; !r.empty()) {
            object.Set("rotation", ToData(ToEuler(Quat(glm::dquat(r.at(3), -r.at(0), -r.at(1), r.at(2))))));
        }
        if (node.mesh >= 0) AddRenderer(object.Set("components", Data::Record()), file, node);
        AddChildren(object, file, node.children);
        return object;
    }

    void AddRenderer(Data& components, const tinygltf::Model& file, const tinygltf::Node& node) {
        const auto mesh = meshes[node.name] = std::make_shared<Mesh>(ReadGltfGeometry(file, node));
        const bool deforms = node.skin >= 0 || !mesh->GetGeometry().blendShapes.empty();
        Data& renderer = components.Set(deforms ? "SkinnedMeshRenderer" : "MeshRenderer", Data::Record());
        renderer.Set("mesh", name + "#" + node.name);
        if (node.name.ends_with("Collider")) renderer.Set("enabled", false);

        const int index = file.meshes[node.mesh].primitives[0].material;
        Data& material = renderer.Set("material", index < 0 ? Data::Record() : ToData(file.materials.at(index).extras));
        if (material["shader"].IsNull()) material.Set("shader", "Toy");

        if (node.skin < 0) return;
        Data& bones = renderer.Set("bones", Data::List());
        for (const int joint : file.skins.at(node.skin).joints) bones.Append(file.nodes.at(joint).name);
    }

    std::string name;
};

}  // namespace

Data DescribeModel(const std::string& name) {
    return resources::Load<Model>(name)->document;
}

std::shared_ptr<Mesh> FindModelMesh(const std::string& model, const std::string& node) {
    const std::shared_ptr<Model> found = resources::Find<Model>(model);
    return found && found->meshes.contains(node) ? found->meshes[node] : nullptr;
}

}  // namespace engine
