#pragma once

#include "engine/render/edge_smoother.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/render_texture.h"

namespace engine::gl {

/// A part of a framebuffer.
struct Destination {
    void Bind() const;

    GLuint framebuffer = 0;
    IVec2 corner{0, 0};
    IVec2 size{0, 0};
};

enum class Antialiasing {
    Multisample,
    EdgeFilter,  ///< By an EdgeSmoother, for a software renderer, whose pictures are in memory anyway.
};

/// What edge filtering works in. Cameras are drawn one after another, so all the scene buffers of a device share it,
/// and it takes as much memory as the largest picture rather than as all of them.
struct SmoothingScratch {
    EdgeSmoother smoother;
    Image pixels;
};

/// The colour and depth that a camera draws into, on the way to a smooth picture.
class SceneBuffer {
public:
    SceneBuffer(Pipeline& pipeline, SmoothingScratch& scratch, IVec2 size, Antialiasing antialiasing);
    /// Draws with edge filtering straight into all of `target`, and smooths it there: for a picture drawn once, which
    /// then needs no second one of its size. It draws only once, as it lets go of its depth before smoothing. Lasts
    /// no longer than `target`.
    SceneBuffer(Pipeline& pipeline, SmoothingScratch& scratch, const RenderTexture& target);

    bool Suits(IVec2 size, Antialiasing antialiasing) const;
    /// Leaves `destination` bound. What lies wholly inside `hidden`, screen rectangles, is not drawn. A buffer that
    /// draws into its target ignores `destination`, which must be all of the target.
    void Draw(const Camera& camera, const Destination& destination, std::span<const Rect> hidden = {});

private:
    void DrawScene(const Camera& camera, std::span<const Rect> hidden);
    void ReleaseDepth();
    void SmoothEdges();
    void CopyPicture(GLuint from, const Destination& to) const;

    Pipeline& pipeline;
    SmoothingScratch& scratch;
    Antialiasing antialiasing;
    std::optional<RenderTexture> ownPicture;
    const RenderTexture* picture;  ///< Its own, or the target.
    IVec2 size;
    Name framebuffer{Name::Kind::Framebuffer};
    Name samples{Name::Kind::Renderbuffer};
    Name depth{Name::Kind::Renderbuffer};
};

}  // namespace engine::gl
