#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/gl/name.h"
#include "engine/render/shader.h"

namespace engine::gl {

template <class Copy>
class Roll;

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

    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() override;

    /// Compiled at first use, and again after FitInto let go of it. Throws a DataError with the compiler's words.
    static Program& Of(const Shader& shader);
    static Program& OfKernel(const Shader& shader);
    /// Lets the compiler drop what it keeps for further programs, if it has compiled any since it last did.
    static void ReleaseCompiler();
    /// Call once between frames, while no program is in use. Lets go of the programs drawn least lately until at
    /// most `budget` are left; one used within the last `idleFrames` frames is kept whatever the count.
    static void FitInto(std::size_t budget, int idleFrames);
    static std::size_t Count();

    GLuint Id() const { return id; }
    /// The property behind each texture unit.
    const std::vector<std::string>& Samplers() const { return samplers; }
    const std::vector<Binding>& Images() const { return images; }
    const std::vector<Binding>& Buffers() const { return buffers; }

    void SetView(const View& view);
    void SetObject(const Mat4& objectToWorld);
    void SetValues(const Properties& properties);

private:
    friend class Roll<Program>;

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
    void Release();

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
    const Shader* source = nullptr;
    std::uint64_t lastDrawn = 0;
    std::size_t place = 0;  ///< In the roll of programs.
};

}  // namespace engine::gl
