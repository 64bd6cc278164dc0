#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class ComputeShader;
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace engine

namespace game::StableFluids {

/// A fluid simulated on the graphics device, which carries a picture along and shows it on this object's mesh.
class Fluid : public engine::Component {
public:
    using Buffer = std::shared_ptr<engine::RenderTexture>;

    enum Kernels { Advect, Force, PSetup, PFinish, Jacobi1, Jacobi2 };

    /// The fields of the simulation; a service, which the newest fluid fills. After a frame V1 is the velocity, and
    /// V3 what that was before it was made incompressible.
    struct VFB {
        Buffer V1, V2, V3;
        Buffer P1, P2;
    };

    static void Describe(engine::Schema<Fluid>& schema);

    /// The last one created.
    static engine::Ref<Fluid> Instance();
    static void ResetInstance();

    int ResolutionX() const { return ThreadCount() * kGroupSize; }
    int ResolutionY() const { return ResolutionX(); }
    /// Always of four channels. A size of 0 is the resolution, and a width of 0 makes the height so too.
    Buffer AllocateBuffer(int componentCount, int width = 0, int height = 0) const;

    void SetColor(const engine::Color& c) { paintColor = c; }
    void MouseDown(const engine::Vec2& uv) { MouseHold(uv); }
    void MouseHold(const engine::Vec2& uv);
    void MouseUp() { isInputting = false; }
    engine::Ref<engine::Object> GetStirObject() const { return stirObject; }

    /// A copy of the picture as it is now.
    std::shared_ptr<engine::Texture> GetCurrentRTAndReset();
    void ResetBuffers();
    void Test() { GetCurrentRTAndReset(); }

private:
    static constexpr int kGroupSize = 8;

    /// Where a kernel of Jacobi iterations reads and writes.
    struct Solver {
        Kernels kernel;
        const char* known;
        const char* in;
        const char* out;
    };

    void OnCreated() override;
    void OnFrame() override;

    int ThreadCount() const;
    float CellArea() const;
    void Dispatch(Kernels kernel) const;
    /// Refines `x` in place.
    void Solve(const Solver& solver, const Buffer& known, const Buffer& x, const Buffer& spare) const;

    void AdvectVelocity(const VFB& fields) const;
    void Diffuse(const VFB& fields) const;
    void Push(const VFB& fields, bool dragging) const;
    void Project(const VFB& fields) const;
    void AdvectColor(const VFB& fields, bool dragging);

    int _resolution = 512;
    int _jacobiCount = 20;
    float _viscosity = 1e-6f;
    float _force = 300;
    float _exponent = 200;  ///< How fast the force falls off with distance.
    float _fadeMultiplier = 0.95f;
    std::shared_ptr<engine::Texture> _initial;
    std::shared_ptr<engine::ComputeShader> _compute;
    std::shared_ptr<engine::Shader> _shader;
    std::shared_ptr<engine::Texture> clearTex;
    std::shared_ptr<engine::Material> clearMaterial;
    engine::Ref<engine::Object> stirObject;

    std::shared_ptr<engine::Material> _shaderSheet;
    Buffer _colorRT1;  ///< The newer of the two.
    Buffer _colorRT2;
    engine::Color paintColor{1, 0, 0, 1};
    engine::Vec2 input;  ///< In texture coordinates.
    engine::Vec2 _previousInput;
    bool isInputting = false;
    bool wasInputtingLast = false;

    // Nothing reads these.
    std::shared_ptr<engine::Material> _displayMat;
    engine::Ref<engine::Object> _displayObj;
    engine::Vec2 lastMousePosition;
    bool lastHitQuad = false;
};

}  // namespace game::StableFluids
