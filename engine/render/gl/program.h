#pragma once

#include <string>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/gl/name.h"
#include "engine/render/shader.h"

namespace engine::gl {

/// What all draws of one pass share.
struct View {
    Mat4 worldToClip{1};
    Vec3 eye;
};

/// A compiled shader. Setters apply to the program in use, and skip values that it already has.
class Program : public DeviceCopy {
public:
    /// Something that a kernel writes to, and the unit that its layout gives it.
    struct Binding {
        std::string name;
        GLint unit = 0;
    };

    /// Compiled at first use. Throws a DataError with the compiler's words.
    static Program& Of(const Shader& shader);
    static Program& OfKernel(const Shader& shader);
    /// Lets the compiler drop what it keeps for further programs, if it has compiled any since it last did.
    static void ReleaseCompiler();

    GLuint Id() const { return id; }
    /// The property behind each texture unit.
    const std::vector<std::string>& Samplers() const { return samplers; }
    const std::vector<Binding>& Images() const { return images; }
    const std::vector<Binding>& Buffers() const { return buffers; }

    void SetView(const View& view);
    void SetObject(const Mat4& objectToWorld);
    void SetValues(const Properties& properties);

private:
    struct Uniform {
        void Set(const Vec4& newValue);

        std::string property;
        bool isLinear = false;  ///< A colour, to be converted from sRGB.
        GLint location = -1;
        GLenum type = GL_FLOAT;
        Vec4 value;
    };

    struct MatrixUniform {
        /// Whether it changed.
        bool Set(const Mat4& newValue);

        GLint location = -1;
        Mat4 value{0};
    };

    void Build(const Shader& shader, std::initializer_list<GLenum> stages);
    void FindUniforms();
    void FindBuffers();

    Name id{Name::Kind::Program};
    std::vector<Uniform> uniforms;
    std::vector<std::string> samplers;
    std::vector<Binding> images;
    std::vector<Binding> buffers;
    Uniform eye;
    Uniform seconds;
    MatrixUniform worldToClip;
    MatrixUniform objectToWorld;
    GLint normalToWorld = -1;
};

}  // namespace engine::gl
