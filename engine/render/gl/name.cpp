/*
 * Creates and deletes an OpenGL object with the pair of calls that fits its kind, so a new kind
 * needs a case in both switches.
 */
#include "engine/render/gl/name.h"

#include <SDL_video.h>

namespace engine::gl {

Name::Name(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        // Programs have no glGen call; glCreateProgram returns the id, or 0 if it fails.
        case Kind::Program: id = glCreateProgram(); break;
    }
}

Name::~Name() {
    // OpenGL calls need a current context, so an owner that outlives it must not reach the deletes
    // below.
    if (!SDL_GL_GetCurrentContext()) return;  // It went with its context.
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace engine::gl
