/*
 * Draws a camera's view into an offscreen framebuffer, smooths its edges and delivers the picture.
 * DrawScene fills the framebuffer from a sorted queue, after which Draw takes one of three ways:
 * resolve the samples and copy, filter and copy, or filter in place in the target. Filtering reads
 * the pixels back into the shared scratch image and writes them to the same texture. The steps
 * lean on which framebuffer the one before left bound, so their order matters.
 */
#include "engine/render/gl/scene_buffer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"

namespace engine::gl {
namespace {

constexpr int kSampleCount = 4;  ///< Every OpenGL ES 3 device has this many.

// Works on the framebuffer that is bound. A sample count of 0 gives ordinary storage, and all
// attachments of one framebuffer need the same count to be complete.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, int sampleCount, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

SceneBuffer::SceneBuffer(Pipeline& pipeline, SmoothingScratch& scratch, IVec2 size, Antialiasing antialiasing)
    : pipeline(pipeline),
      scratch(scratch),
      antialiasing(antialiasing),
      ownPicture(size),
      picture(&*ownPicture),
      size(size) {
    const bool multisamples = antialiasing == Antialiasing::Multisample;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, multisamples ? kSampleCount : 0, size);
    // With multisampling the scene goes into a renderbuffer, and the picture only receives the
    // resolved result. Otherwise the picture's texture is itself what is drawn into.
    if (multisamples) {
        Attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSampleCount, size);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pipeline.IdOf(*picture), 0);
    }
}

SceneBuffer::SceneBuffer(Pipeline& pipeline, SmoothingScratch& scratch, const RenderTexture& target)
    : pipeline(pipeline),
      scratch(scratch),
      antialiasing(Antialiasing::EdgeFilter),
      picture(&target),
      size(glm::max(target.Size(), 1)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pipeline.IdOf(target), 0);
}

bool SceneBuffer::Suits(IVec2 size, Antialiasing antialiasing) const {
    // A buffer made for a target has no picture of its own, so it never suits another use.
    return ownPicture && size == this->size && antialiasing == this->antialiasing;
}

void SceneBuffer::Draw(const Camera& camera, const Destination& destination, std::span<const Rect> hidden) {
    DrawScene(camera, hidden);
    if (antialiasing == Antialiasing::Multisample) {
        // Samples can be resolved only onto the same pixels in the same format, which a window need not have.
        const Destination resolved{pipeline.FramebufferOf(*picture), {}, size};
        CopyPicture(framebuffer, resolved);
        CopyPicture(resolved.framebuffer, destination);
    } else if (ownPicture) {
        // The framebuffer is still bound from DrawScene, and glReadPixels reads from it.
        SmoothEdges();
        CopyPicture(framebuffer, destination);
    } else {
        ReleaseDepth();
        SmoothEdges();
        destination.Bind();
    }
}

void SceneBuffer::ReleaseDepth() {
    // A picture drawn once needs its depth no more, and the smoothing that follows needs as much memory again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Detached before it shrinks, so that no depth of another size stays on the framebuffer.
    // Giving the renderbuffer new storage of one pixel frees the old, while its name lives as long
    // as this object.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
}

void SceneBuffer::SmoothEdges() {
    Image& pixels = scratch.pixels;
    // The scratch image may have the size of another buffer's picture, so it is fitted to this one
    // before reading.
    pixels.Reshape(size);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &pixels.At(0, 0));
    scratch.smoother.Smooth(pixels);
    glBindTexture(GL_TEXTURE_2D, pipeline.IdOf(*picture));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.At(0, 0));
}

void SceneBuffer::DrawScene(const Camera& camera, std::span<const Rect> hidden) {
    const DrawQueue queue(camera, hidden);
    Destination{framebuffer, {}, size}.Bind();
    pipeline.Clear(camera.background, true);
    pipeline.BeginPass({queue.WorldToClip(), camera.transform().Position()}, true);
    // The batches index into this list, so it is uploaded before the first DrawBatch.
    pipeline.SetList(queue.Triangles());
    const std::vector<DrawQueue::Item>& items = queue.Items();
    const std::vector<DrawList::Batch>& batches = queue.Triangles().Batches();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // For a renderer the index is a material slot; otherwise it is a place in `batches`.
        if (items[i].renderer) {
            pipeline.DrawSlot(*items[i].renderer, items[i].index);
            continue;
        }
        // Batches of one style that follow each other both in the queue and in the list are one draw call.
        DrawList::Batch run = batches[items[i].index];
        while (i + 1 < items.size() && !items[i + 1].renderer) {
            const DrawList::Batch& next = batches[items[i + 1].index];
            // A batch joins when it starts where the run ends: 6 indices from 0 and 12 from 6
            // become 18 from 0. Moving `i` along keeps the outer loop from drawing the joined
            // batches again.
            if (next.style != run.style || next.firstIndex != run.firstIndex + run.indexCount) break;
            run.indexCount += next.indexCount;
            ++i;
        }
        pipeline.DrawBatch(run);
    }
}

void SceneBuffer::CopyPicture(GLuint from, const Destination& to) const {
    // Binding the destination sets both the reading and the drawing framebuffer, so the source has
    // to be bound for reading after it.
    to.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    const IVec2 end = to.corner + to.size;
    glBlitFramebuffer(0, 0, size.x, size.y, to.corner.x, to.corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
