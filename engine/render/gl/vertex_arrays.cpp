/*
 * Keeps meshes, posed meshes and draw lists in vertex arrays and buffers on the device, ready for
 * a draw call. BindVertices refreshes the copy held in the slot of the mesh or pose and binds its
 * array; a mesh's own copy is also stamped with the frame, which tells FitMeshesInto how lately it
 * was drawn. These copies share one roll, which they join when made and leave when destroyed.
 * Attribute and index bindings land in whichever vertex array is bound, so the array is bound
 * before anything is filled.
 */
#include "engine/render/gl/vertex_arrays.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device_budget.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::gl {
namespace {

/// The locations of Shaders/Include/Vertex.glsl.
enum Attribute : GLuint { kPosition, kNormal, kTangent, kColor, kUv, kLight, kExtra };

// The buffer stays bound afterwards, which Set needs for its attribute pointer. An index buffer is
// also recorded in the current vertex array, so the right array must be bound before filling one.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

struct VertexBuffers;

/// Every set of buffers there is, for FitMeshesInto.
Roll<VertexBuffers> roll;

/// One buffer for each list of vertex values, and the array that reads them.
struct VertexBuffers : DeviceCopy {
    VertexBuffers() { roll.Join(*this); }
    VertexBuffers(const VertexBuffers&) = delete;
    VertexBuffers& operator=(const VertexBuffers&) = delete;
    ~VertexBuffers() override { roll.Leave(*this); }

    template <int N>
    void Set(Attribute attribute, const std::vector<Vec<N>>& values, GLenum usage) {
        // With the array off, a shader reads the constant from SetDefaultAttributes instead. A
        // buffer left from an earlier, fuller list is kept for later use.
        if (values.empty()) return glDisableVertexAttribArray(attribute);
        if (!buffers[attribute]) buffers[attribute].emplace(Name::Kind::Buffer);
        Fill(GL_ARRAY_BUFFER, *buffers[attribute], values, usage);
        glEnableVertexAttribArray(attribute);
        // Takes the values from the buffer that Fill has just bound, tightly packed.
        glVertexAttribPointer(attribute, N, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    /// The lists that a pose changes, from a Geometry or from PosedVertices.
    void SetForm(const auto& form, GLenum usage) {
        glBindVertexArray(array);
        Set(kPosition, form.positions, usage);
        Set(kNormal, form.normals, usage);
        Set(kTangent, form.tangents, usage);
    }

    // Relies on SetForm having bound the array just before; otherwise the index buffer would be
    // attached to another one.
    void SetSurface(const Geometry& geometry) {
        Set(kColor, geometry.colors, GL_STATIC_DRAW);
        Set(kUv, geometry.uvs, GL_STATIC_DRAW);
        Set(kLight, geometry.light, GL_STATIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, geometry.indices, GL_STATIC_DRAW);
    }

    Name array{Name::Kind::VertexArray};
    Name indices{Name::Kind::Buffer};
    // kExtra has no place here: among these buffers, only ListBuffers supplies it.
    std::optional<Name> buffers[kExtra];
    bool hasSurface = false;
    const Mesh* mesh = nullptr;  ///< Set for a mesh's own copy, which FitMeshesInto may let go of; not for a pose.
    std::size_t bytes = 0;
    std::uint64_t lastDrawn = 0;
    std::size_t place = 0;  ///< In the roll of buffers.
};

// An empty list weighs nothing, and sizeof never evaluates values[0]. A triangle with just
// positions and 32-bit indices takes 3 * 12 + 3 * 4 = 48 bytes.
std::size_t BytesOf(const Geometry& geometry) {
    const auto bytes = [](const auto& values) { return values.size() * sizeof(values[0]); };
    return bytes(geometry.positions) + bytes(geometry.normals) + bytes(geometry.tangents) + bytes(geometry.colors) +
           bytes(geometry.uvs) + bytes(geometry.light) + bytes(geometry.indices);
}

const VertexBuffers& BuffersOf(const Mesh& mesh) {
    VertexBuffers& copy = mesh.Slot().Refreshed<VertexBuffers>([&mesh](VertexBuffers& buffers) {
        buffers.SetForm(mesh.GetGeometry(), GL_STATIC_DRAW);
        buffers.SetSurface(mesh.GetGeometry());
        buffers.mesh = &mesh;
        // Measured while the geometry is still sure to be in memory, before the unloading below.
        buffers.bytes = BytesOf(mesh.GetGeometry());
        mesh.UnloadUnused();  // The device has its own copy now.
    });
    copy.lastDrawn = roll.Frame();
    return copy;
}

const VertexBuffers& BuffersOf(PosedVertices& posed, const Mesh& mesh) {
    return posed.slot.Refreshed<VertexBuffers>([&](VertexBuffers& buffers) {
        buffers.SetForm(posed, GL_STREAM_DRAW);
        // Colours, uvs, light and indices do not follow the pose, so they go up once and later
        // refreshes send the form alone.
        if (!std::exchange(buffers.hasSurface, true)) buffers.SetSurface(mesh.GetGeometry());
    });
}

// Bytes are scaled to fractions, so a colour channel of 255 reads as 1; floats pass unchanged.
void PointAtMember(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(
        attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex),
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
        reinterpret_cast<const void*>(offset));
}

}  // namespace

// These constants belong to the context, not to a vertex array, so they hold whichever mesh is
// bound.
void SetDefaultAttributes() {
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib3f(kTangent, 1, 0, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib2f(kLight, 1, 1);
}

void BindVertices(const Renderer& renderer) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const Mesh& mesh = *renderer.GetMesh();
    // Refreshing a copy may bind arrays itself, so this bind has to come after it.
    glBindVertexArray((skinned ? BuffersOf(skinned->Pose(), mesh) : BuffersOf(mesh)).array);
}

void FitMeshesInto(std::size_t budget, int idleFrames) {
    // A pose's copy has no mesh and counts as 0 bytes. The release callback follows `mesh`, so it
    // must be given only copies that have one.
    roll.FitInto(
        budget, idleFrames, [](const VertexBuffers& buffers) { return buffers.mesh ? buffers.bytes : 0; },
        [](const VertexBuffers& buffers) { buffers.mesh->ReleaseDeviceCopy(); });  // Deletes the buffers.
}

std::size_t BytesOfMeshes() {
    std::size_t total = 0;
    for (const VertexBuffers* buffers : roll.Copies()) total += buffers->mesh ? buffers->bytes : 0;
    return total;
}

// Attribute pointers remember the buffer's name, not its storage, so setting them once is enough
// however often Upload replaces the contents.
ListBuffers::ListBuffers() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointAtMember(kPosition, 3, GL_FLOAT, offsetof(DrawVertex, position));
    PointAtMember(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    PointAtMember(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    PointAtMember(kExtra, 4, GL_FLOAT, offsetof(DrawVertex, extra));
}

// Binds first so that the index buffer is attached to this array rather than to the last one
// drawn.
void ListBuffers::Upload(const DrawList& list) {
    Bind();
    Fill(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);
}

}  // namespace engine::gl
