/*
 * Turns one glTF primitive into a Geometry, converting from glTF's right-handed space by flipping
 * z. ReadGltfGeometry pulls each attribute through ReadAccessor, which checks bounds and converts
 * whatever number type is stored to floats. The flip touches everything that depends on
 * handedness: positions, normals, tangents, triangle order, bind poses and blend shapes must all
 * agree, or the mesh would come out inside out or deform wrongly. Attributes the file lacks become
 * empty lists, while data that cannot be read throws.
 */
#include "engine/render/gltf_geometry.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_precision.hpp>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using Attributes = std::map<std::string, int>;

/// glTF is right-handed: its z runs the other way.
const Vec3 kMirror{1, 1, -1};

// Copies the bytes out because a value in the buffer need not be aligned for its type. A fraction
// is divided by the type's largest value: a stored byte of 51 becomes 51 / 255 = 0.2.
template <class Stored>
float ReadStored(const unsigned char* bytes, bool isFraction) {
    Stored value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (isFraction ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1);
}

// Only bytes and shorts can be normalized fractions here; floats and 32-bit integers are taken at
// face value.
float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadStored<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadStored<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadStored<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadStored<std::uint32_t>(bytes, false);
        default: throw std::runtime_error("an accessor holds signed integers");
    }
}

/// T is made of floats; those that the accessor does not have keep their value in `blank`.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& file, int index, const T& blank = T()) {
    // An absent index is -1 in tinygltf, which at() turns into an exception; the same goes for the
    // buffer view below.
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    if (accessor.sparse.isSparse) throw std::runtime_error("an accessor is sparse");
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    // Reads no more components than both sides have. A three-part colour read into a Vec4 gives
    // width 3 and keeps the blank's alpha; a four-part tangent read into a Vec3 loses its w.
    const std::size_t width =
        // NOLINTNEXTLINE(bugprone-sizeof-expression): how many floats a T holds, which for a float is one.
        std::min<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / sizeof(float));
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The count is compared first, so that an absurd one is refused before it is multiplied. The
    // last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at stride
    // 16 end at 2 * 16 + 12 = 44.
    if (stride <= 0 || accessor.count > bytes.size() ||
        start + (accessor.count - 1) * stride + width * size > bytes.size()) {
        throw std::runtime_error("an accessor reaches beyond its buffer");
    }

    std::vector<T> values(accessor.count, blank);
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto* numbers = reinterpret_cast<float*>(&values[i]);
        for (std::size_t k = 0; k < width; ++k)
            numbers[k] = ReadNumber(&bytes[start + i * stride + k * size], accessor);
    }
    return values;
}

// An attribute that is not in the file gives an empty list rather than a list of blanks, which is
// how missing normals are noticed later.
template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& file, const Attributes& attributes, const std::string& name,
                             const T& blank = T()) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::vector<T>() : ReadAccessor(file, found->second, blank);
}

std::vector<Vec3> ReadMirrored(const tinygltf::Model& file, const Attributes& attributes, const std::string& name) {
    std::vector<Vec3> values = ReadAttribute<Vec3>(file, attributes, name);
    for (Vec3& value : values) value *= kMirror;
    return values;
}

void ReadSkin(Geometry& geometry, const tinygltf::Model& file, const Attributes& attributes, int skin) {
    const std::vector<Vec4> weights = ReadAttribute<Vec4>(file, attributes, "WEIGHTS_0");
    const std::vector<Vec4> joints = ReadAttribute<Vec4>(file, attributes, "JOINTS_0");
    geometry.skin.reserve(joints.size());
    for (const glm::u16vec4 bones : joints) {
        // The size of the list so far is the index of the vertex being added. Fewer weights than
        // joints makes at() throw.
        const Vec4& shares = weights.at(geometry.skin.size());
        // Shares are scaled to add up to 1: weights of 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0.
        geometry.skin.push_back({{bones.x, bones.y, bones.z, bones.w}, shares / Dot(shares, Vec4(1))});
    }
    const Mat4 mirror = Compose({}, {}, kMirror);
    const std::vector<Mat4> poses = ReadAccessor<Mat4>(file, file.skins.at(skin).inverseBindMatrices);
    geometry.bindPoses.reserve(poses.size());
    for (const Mat4& pose : poses) {
        // The mirror is its own inverse, so this goes back to glTF's space, applies the pose there
        // and returns. A pose that moves by 5 along z moves by -5 afterwards.
        geometry.bindPoses.push_back(mirror * pose * mirror);
    }
}

BlendShape ReadBlendShape(const tinygltf::Model& file, const Attributes& target, std::string name) {
    BlendShape shape{std::move(name)};
    const std::vector<Vec3> positions = ReadMirrored(file, target, "POSITION");
    std::vector<Vec3> normals = ReadMirrored(file, target, "NORMAL");
    // A target without normals gets zero offsets, so the loop can index both lists alike.
    normals.resize(positions.size());
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        // Only vertices that move are stored, each with its own index, so the list of offsets is
        // sparse but stays in vertex order.
        if (NearlyEqual(positions[i], Vec3()) && NearlyEqual(normals[i], Vec3())) continue;
        shape.offsets.push_back({i, positions[i], normals[i]});
    }
    shape.offsets.shrink_to_fit();  // Meshes live as long as the world; most vertices of a shape do not move.
    return shape;
}

// Names are an optional extra of the mesh; a target without one is called by its index, so the
// third becomes "2".
std::string TargetName(const tinygltf::Mesh& mesh, std::size_t index) {
    const bool isNamed = mesh.extras.Has("targetNames") && index < mesh.extras.Get("targetNames").ArrayLen();
    return isNamed ? mesh.extras.Get("targetNames").Get(static_cast<int>(index)).Get<std::string>()
                   : std::to_string(index);
}

}  // namespace

Geometry ReadGltfGeometry(const tinygltf::Model& file, const tinygltf::Node& node) {
    const tinygltf::Mesh& mesh = file.meshes.at(node.mesh);
    if (mesh.primitives.size() != 1) throw std::runtime_error("'" + node.name + "' must have one primitive");
    const tinygltf::Primitive& primitive = mesh.primitives[0];
    const Attributes& attributes = primitive.attributes;

    Geometry geometry{.positions = ReadMirrored(file, attributes, "POSITION"),
                      .normals = ReadMirrored(file, attributes, "NORMAL"),
                      .tangents = ReadMirrored(file, attributes, "TANGENT"),
                      .colors = ReadAttribute(file, attributes, "COLOR_0", Vec4(1)),
                      .uvs = ReadAttribute<Vec2>(file, attributes, "TEXCOORD_0"),
                      .light = ReadAttribute<Vec2>(file, attributes, "TEXCOORD_1")};
    // glTF counts v from the top of a picture and Image from the bottom, so 0.25 becomes 0.75. The
    // second set goes to `light` as it is stored.
    for (Vec2& uv : geometry.uvs) uv.y = 1 - uv.y;

    const std::vector<float> indices = ReadAccessor<float>(file, primitive.indices);
    geometry.indices.reserve(indices.size());
    for (const float index : indices) geometry.indices.push_back(static_cast<std::uint32_t>(index));
    // Mirroring turns triangles to face the other way; swapping two corners turns them back, so 0,
    // 1, 2 becomes 0, 2, 1. The bound leaves an incomplete triangle at the end untouched.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
    }

    // Comes after the swap, so that the normals are worked out from the final triangles.
    if (geometry.normals.empty()) geometry.ComputeNormals();
    if (node.skin >= 0) ReadSkin(geometry, file, attributes, node.skin);
    for (const Attributes& target : primitive.targets) {
        // The number of shapes read so far is the index of this target, as TargetName needs it.
        geometry.blendShapes.push_back(ReadBlendShape(file, target, TargetName(mesh, geometry.blendShapes.size())));
    }
    return geometry;
}

}  // namespace engine
