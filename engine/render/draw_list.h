#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/geometry.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class Material;
class Texture;

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
    Vec4 extra;  ///< For a material's own shader, as `aExtra`.
};

/// How triangles look.
struct DrawStyle {
    std::shared_ptr<const Texture> texture;    ///< In place of the material's "_MainTex"; white when both are null.
    std::shared_ptr<const Material> material;  ///< Null is texture times vertex colour, blended by alpha.
    std::optional<Rect> scissor;               ///< Screen pixels; for the overlay only.

    bool operator==(const DrawStyle&) const = default;
};

/// Triangles made anew for every picture. Both sides of them show.
class DrawList {
public:
    struct Batch {
        DrawStyle style;
        int firstIndex = 0;
        int indexCount = 0;
        Vec3 center;
        int order = 0;
    };

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// Puts the batches, and their triangles, in the order of `order`, which names each batch once.
    void Reorder(std::span<const int> order);

protected:
    /// Adds to the last batch.
    void Append(std::span<const DrawVertex> added, std::span<const std::uint32_t> addedIndices);
    void BeginBatch(const DrawStyle& style, const Vec3& center = {}, int order = 0);

private:
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// What is drawn over the finished 3D picture, in screen pixels and in the order given.
class Overlay : public DrawList {
public:
    /// Neighbours of one style become one draw call. Without indices, every four vertices go round a quad.
    void Draw(const DrawStyle& style, std::span<const DrawVertex> vertices,
              std::span<const std::uint32_t> indices = {});

    /// Promises that what comes next is opaque all over the screen: the scene, and what has been given so far, is
    /// then not drawn at all.
    void CoverScreen();
    bool CoversScreen() const { return coversScreen; }

    /// Promises that the overlay paints every pixel of `rect` opaque, so that the scene need not draw what lies
    /// wholly within it. Rectangles that share a side become one.
    void HideScene(Rect rect);
    /// Screen pixels, as the overlay's own.
    const std::vector<Rect>& HiddenScene() const { return hiddenScene; }

private:
    bool coversScreen = false;
    std::vector<Rect> hiddenScene;
};

/// What a camera draws in world space among its transparent things.
class SceneTriangles : public DrawList {
public:
    /// One batch, sorted by `order` (added to its material's) and then from far to near by `center`. Without indices,
    /// every four vertices go round a quad.
    void Draw(const DrawStyle& style, const Vec3& center, int order, std::span<const DrawVertex> vertices,
              std::span<const std::uint32_t> indices = {});
};

/// Raised for each picture of the screen. Listeners must not change the game.
Event<Overlay&>& OnDrawOverlay();
/// Raised whenever a camera draws. Listeners mind its `layers`.
Event<const Camera&, SceneTriangles&>& OnDrawScene();

}  // namespace engine
