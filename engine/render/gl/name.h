/*
 * Ties an OpenGL object's life to that of its owner and converts to the plain id for use in gl
 * calls.
 */
#pragma once

#include <epoxy/gl.h>

namespace engine::gl {

/// Owns one OpenGL object.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind);
    // Two owners of one id would delete it twice.
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator GLuint() const { return id; }

private:
    Kind kind;
    GLuint id = 0;
};

}  // namespace engine::gl
