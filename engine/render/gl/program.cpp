/*
 * Compiles and links shaders, finds what they take as input, and sends values to them. Of and
 * OfKernel fetch a program from its shader's slot and have Build fill a fresh one; Build sorts the
 * active uniforms into samplers, images, view and object values, and plain properties. The setters
 * compare with the values last sent, which holds only while nothing else writes those uniforms,
 * and they need the program to be in use. The programs join a shared roll, from which FitInto lets
 * go of those beyond the budget.
 */
#include "engine/render/gl/program.h"

#include <algorithm>
#include <utility>

#include "engine/base/faults.h"
#include "engine/render/gl/device_budget.h"
#include "engine/render/linear_color.h"
#include "engine/scene/time.h"

namespace engine::gl {
namespace {

// GLSL requires the version line to come before everything else, so this has to be the first piece
// of each stage.
constexpr const char* kPreamble = "#version 310 es\nprecision highp float;\nprecision highp int;\n";
// One source text serves both stages, which pick their parts by VERTEX or FRAGMENT, and VARYING
// turns the same declaration into an output or an input. The line directive makes the compiler
// count from the start of the shader's own text.
constexpr const char* kVertexStage = "#define VERTEX\n#define VARYING out\n#line 1\n";
constexpr const char* kFragmentStage = "#define FRAGMENT\n#define VARYING in\n#line 1\n";
// GLSL ES gives samplers low precision by default and images none at all, so a kernel that
// declares an image without one would not compile.
constexpr const char* kComputeStage = "precision highp sampler2D;\nprecision highp image2D;\n#line 1\n";
constexpr std::string_view kLinearSuffix = "Linear";
constexpr int kMaxText = 512;

DataError Rejected(const Shader& shader, std::string log) {
    std::ranges::replace(log, '\n', ' ');
    return DataError(shader.File() + ": " + log);
}

const char* PreambleOf(GLenum stage) {
    if (stage == GL_COMPUTE_SHADER) return kComputeStage;
    return stage == GL_VERTEX_SHADER ? kVertexStage : kFragmentStage;
}

void AttachStage(GLuint program, const Shader& shader, GLenum stage) {
    const GLuint compiled = glCreateShader(stage);
    const char* pieces[] = {kPreamble, PreambleOf(stage), shader.Source().c_str()};
    glShaderSource(compiled, std::size(pieces), pieces, nullptr);
    glCompileShader(compiled);
    GLint isSound = GL_FALSE;
    char log[kMaxText] = "";
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &isSound);
    glGetShaderInfoLog(compiled, kMaxText, nullptr, log);
    if (isSound) glAttachShader(program, compiled);
    glDeleteShader(compiled);  // It lives on while attached.
    // Thrown only after the stage is deleted. A failed stage was never attached, so the deletion
    // frees it at once.
    if (!isSound) throw Rejected(shader, log);
}

/// Once linked, the program needs neither the text nor the compiled stages, which would otherwise stay as long as it.
void DetachStages(GLuint program) {
    // Build attaches two stages at most, so three places hold them all.
    GLuint stages[3];
    GLsizei count = 0;
    glGetAttachedShaders(program, std::size(stages), &count, stages);
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

/// Every program there is, for FitInto.
Roll<Program> roll;

/// Whether the compiler has been used since it last let go of what it keeps between compilations.
bool hasCompiled = false;

/// Turns normals as `matrix` turns surfaces, up to length. Unlike the inverse transpose, it always exists.
Mat3 NormalMatrix(const Mat3& matrix) {
    // These columns are the inverse transpose times the determinant. A scale of (2, 1, 1) gives
    // (1, 2, 2), which is 2 * (0.5, 1, 1), so normals get the right direction but must be
    // normalized afterwards.
    const Mat3 cofactors(Cross(matrix[1], matrix[2]), Cross(matrix[2], matrix[0]), Cross(matrix[0], matrix[1]));
    // The dot product is the determinant. A mirroring matrix makes it negative, which would turn
    // the normals inwards, so the sign is flipped back.
    return Dot(cofactors[0], matrix[0]) < 0 ? -cofactors : cofactors;
}

}  // namespace

Program::Program() {
    roll.Join(*this);
}

Program::~Program() {
    roll.Leave(*this);
}

Program& Program::Of(const Shader& shader) {
    Program& program = shader.Slot().Refreshed<Program>([&shader](Program& fresh) {
        fresh.Build(shader, {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER});
    });
    // The frame is stamped at each fetch, not just after a build, as FitInto judges by it how long
    // a program has been idle.
    program.lastDrawn = roll.Frame();
    return program;
}

Program& Program::OfKernel(const Shader& shader) {
    Program& program =
        shader.Slot().Refreshed<Program>([&shader](Program& fresh) { fresh.Build(shader, {GL_COMPUTE_SHADER}); });
    program.lastDrawn = roll.Frame();
    return program;
}

void Program::FitInto(std::size_t budget, int idleFrames) {
    roll.FitInto(
        budget, idleFrames, [](const Program&) { return std::size_t{1}; }, [](Program& program) { program.Release(); });
}

std::size_t Program::Count() {
    return roll.Copies().size();
}

void Program::Release() {
    source->Slot().Release();  // Deletes this.
}

void Program::ReleaseCompiler() {
    // The built-in functions, several megabytes, are read again at the next compilation, in a millisecond or two.
    if (std::exchange(hasCompiled, false)) glReleaseShaderCompiler();
}

void Program::Build(const Shader& shader, std::initializer_list<GLenum> stages) {
    // Set before compiling, so that the compiler is released later even if this build throws.
    hasCompiled = true;
    source = &shader;
    for (const GLenum stage : stages) AttachStage(id, shader, stage);
    glLinkProgram(id);
    // Done before the link status is checked, so the stages are let go of on failure too.
    DetachStages(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[kMaxText] = "";
        glGetProgramInfoLog(id, kMaxText, nullptr, log);
        throw Rejected(shader, log);
    }
    FindUniforms();
    FindBuffers();
}

void Program::FindBuffers() {
    GLint count = 0;
    glGetProgramInterfaceiv(id, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kMaxText];
        const GLenum question = GL_BUFFER_BINDING;
        glGetProgramResourceName(id, GL_SHADER_STORAGE_BLOCK, i, kMaxText, nullptr, name);
        buffers.push_back({name});
        // The unit comes from the binding in the shader's layout; UseKernel binds the buffer of
        // that name there.
        glGetProgramResourceiv(id, GL_SHADER_STORAGE_BLOCK, i, 1, &question, 1, nullptr, &buffers.back().unit);
    }
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kMaxText];
        GLint size = 0;
        Uniform uniform;
        glGetActiveUniform(id, i, kMaxText, nullptr, &size, &uniform.type, name);
        uniform.location = glGetUniformLocation(id, name);
        uniform.property = name;

        if (uniform.type == GL_SAMPLER_2D) {
            // A sampler's unit is its place in `samplers`, which BindSamplers follows. This call
            // names the program, so it need not be in use yet.
            glProgramUniform1i(id, uniform.location, static_cast<GLint>(samplers.size()));
            samplers.emplace_back(name);
        } else if (uniform.type == GL_IMAGE_2D) {
            images.push_back({name});
            // OpenGL ES does not let a program set the unit of an image uniform, so the one from
            // the layout is read instead.
            glGetUniformiv(id, uniform.location, &images.back().unit);
        } else if (uniform.property == "uEye") {
            eye = uniform;
        } else if (uniform.property == "uTime") {
            seconds = uniform;
        } else if (uniform.property == "uWorldToClip") {
            worldToClip.location = uniform.location;
        } else if (uniform.property == "uObjectToWorld") {
            objectToWorld.location = uniform.location;
        } else if (uniform.property == "uNormalToWorld") {
            normalToWorld = uniform.location;
        } else {
            uniform.isLinear = uniform.property.ends_with(kLinearSuffix);
            // A uniform called uTintLinear takes the property uTint, converted from sRGB. The
            // location was looked up above under the full name, before the suffix is cut off.
            if (uniform.isLinear) uniform.property.resize(uniform.property.size() - kLinearSuffix.size());
            uniforms.push_back(std::move(uniform));
        }
    }
}

void Program::SetView(const View& view) {
    worldToClip.Set(view.worldToClip);
    eye.Set({view.eye, 0});
    seconds.Set({time::Now(), 0, 0, 0});
}

void Program::SetObject(const Mat4& matrix) {
    // The normal matrix depends on nothing but the object's, so it is worked out and sent only
    // when that one changed.
    if (objectToWorld.Set(matrix)) glUniformMatrix3fv(normalToWorld, 1, GL_FALSE, &NormalMatrix(matrix)[0].x);
}

void Program::SetValues(const Properties& properties) {
    for (Uniform& uniform : uniforms) uniform.Set(properties.GetVector(uniform.property));
}

void Program::Uniform::Set(const Vec4& newValue) {
    if (location < 0 || newValue == value) return;
    // The value is kept as the property gave it, before any conversion, so that the comparison
    // above is between like and like and an unchanged colour is not converted again.
    value = newValue;
    const Vec4 sent = isLinear ? ToLinear(Color::FromVector(value)) : value;
    switch (type) {
        // Each call reads as many components as its type has, starting at x. Types without a case
        // here get x cut to a whole number, so 2.7 is sent as 2.
        case GL_FLOAT: glUniform1fv(location, 1, &sent.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, &sent.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, &sent.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, 1, &sent.x); break;
        default: glUniform1i(location, static_cast<GLint>(sent.x));
    }
}

bool Program::MatrixUniform::Set(const Mat4& newValue) {
    // The stored matrix starts as all zeros, as uniforms do after linking, so the first real
    // matrix is always sent.
    if (newValue == value) return false;
    value = newValue;
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
    return true;
}

}  // namespace engine::gl
