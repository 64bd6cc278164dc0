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

/// The colour and depth that a camera draws into, on the way to a smooth picture.
class SceneBuffer {
public:
    SceneBuffer(Pipeline& pipeline, IVec2 size, Antialiasing antialiasing);

    bool Suits(IVec2 size, Antialiasing antialiasing) const;
    /// Leaves `destination` bound. What lies wholly inside `hidden`, screen rectangles, is not drawn.
    void Draw(const Camera& camera, const Destination& destination, std::span<const Rect> hidden = {});

private:
    void DrawScene(const Camera& camera, std::span<const Rect> hidden);
    void SmoothEdges();
    void CopyPicture(GLuint from, const Destination& to) const;

    Pipeline& pipeline;
    Antialiasing antialiasing;
    RenderTexture picture;
    EdgeSmoother smoother;
    Image pixels;
    Name framebuffer{Name::Kind::Framebuffer};
    Name samples{Name::Kind::Renderbuffer};
    Name depth{Name::Kind::Renderbuffer};
};

}  // namespace engine::gl
