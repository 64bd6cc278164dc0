/*
 * Steps a fluid on a square grid with compute kernels and lets its velocity carry a picture, which
 * the object's renderer shows. Input calls only store a position and a flag; OnFrame reads them
 * and runs the passes in a fixed order, each leaving its result in the buffer that the next one
 * reads. The velocity and pressure buffers are a shared service, while the two colour buffers
 * belong to the instance.
 */
#include "level/bowl/fluid/fluid.h"

#include "core/framework/utilities/random_points.h"
#include "engine/assets/describe.h"
#include "engine/base/random.h"
#include "engine/base/service.h"
#include "engine/render/compute_shader.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace game::StableFluids {
namespace {

using engine::Vec2;
using engine::time::kRealFrameTime;

constexpr int kColorPixels = 512;
constexpr float kNeighbours = 4;
constexpr float kExponentJitter = 60;
constexpr float kForceJitter = 0.005f;
constexpr float kFarAway = 1e7f;

// A type of its own for the reference, because services are looked up by type.
struct Newest {
    engine::Ref<Fluid> instance;
};

}  // namespace

void Fluid::Describe(engine::Schema<Fluid>& schema) {
    schema.Field("_resolution", &Fluid::_resolution);
    schema.Field("_jacobiCount", &Fluid::_jacobiCount);
    schema.Field("_viscosity", &Fluid::_viscosity);
    schema.Field("_force", &Fluid::_force);
    schema.Field("_exponent", &Fluid::_exponent);
    schema.Field("_fadeMultiplier", &Fluid::_fadeMultiplier);
    schema.Field("_initial", &Fluid::_initial);
    schema.Field("_compute", &Fluid::_compute);
    schema.Field("_shader", &Fluid::_shader);
    schema.Field("clearTex", &Fluid::clearTex);
    schema.Field("clearMaterial", &Fluid::clearMaterial);
    schema.Field("stirObject", &Fluid::stirObject);
    schema.Field("_displayMat", &Fluid::_displayMat);
    schema.Field("_displayObj", &Fluid::_displayObj);
}

engine::Ref<Fluid> Fluid::Instance() {
    return engine::Service<Newest>().instance;
}

void Fluid::ResetInstance() {
    engine::Service<Newest>().instance = {};
}

Fluid::Buffer Fluid::AllocateBuffer(int /*componentCount*/, int width, int height) const {
    const engine::IVec2 size(width ? width : ResolutionX(), width && height ? height : ResolutionY());
    return std::make_shared<engine::RenderTexture>(size, engine::RenderTexture::Format::HalfFloats);
}

void Fluid::MouseHold(const Vec2& uv) {
    input = uv;
    isInputting = true;
}

// The pixels must be read before the reset, which wipes the buffer they come from.
std::shared_ptr<engine::Texture> Fluid::GetCurrentRTAndReset() {
    auto copy = std::make_shared<engine::Texture>(_colorRT1->ReadPixels());
    ResetBuffers();
    return copy;
}

// Wipes velocity, pressure and colour alike, through the clearing material if both it and its
// texture are set. The initial picture is not drawn again.
void Fluid::ResetBuffers() {
    const VFB& fields = engine::Service<VFB>();
    for (const Buffer& buffer : {fields.V1, fields.V2, fields.V3, fields.P1, fields.P2, _colorRT1, _colorRT2}) {
        clearTex&& clearMaterial ? engine::Blit(*clearTex, *buffer, *clearMaterial) : buffer->Clear();
    }
}

void Fluid::OnCreated() {
    engine::Service<Newest>().instance = this;
    engine::Service<VFB>() = {AllocateBuffer(2), AllocateBuffer(2), AllocateBuffer(2), AllocateBuffer(1),
                              AllocateBuffer(1)};
    _shaderSheet = std::make_shared<engine::Material>(_shader);
    _colorRT1 = AllocateBuffer(4, kColorPixels, kColorPixels);
    _colorRT2 = AllocateBuffer(4, kColorPixels, kColorPixels);
    // Only the first buffer needs the picture, as the first colour pass reads that one and
    // overwrites the other.
    if (_initial) engine::Blit(*_initial, *_colorRT1);
}

void Fluid::OnFrame() {
    if (!_compute) return;
    const VFB& fields = engine::Service<VFB>();
    // Needs input in two frames running. On the first frame of a press the previous position is
    // still that of the last touch, and the difference would give a sudden shove.
    const bool dragging = isInputting && wasInputtingLast;
    lastMousePosition = input;
    _compute->SetFloat("Time", static_cast<float>(engine::time::RealNow()));
    _compute->SetFloat("DeltaTime", kRealFrameTime);

    // The velocity goes from V1 to V2, is diffused within V2, goes to V3 with the force added, and
    // returns to V1 free of divergence. Changing the order breaks this chain.
    AdvectVelocity(fields);
    Diffuse(fields);
    Push(fields, dragging);
    Project(fields);
    AdvectColor(fields, dragging);

    lastHitQuad = false;
    // Must follow the passes, since Push still needs the position of the frame before.
    _previousInput = input;
    wasInputtingLast = isInputting;
}

// Rounds the resolution up to whole groups of 8, with at least one group: 512 gives 519 / 8 = 64
// groups, and 100 gives 107 / 8 = 13, so a grid of 104.
int Fluid::ThreadCount() const {
    return (std::max(_resolution, kGroupSize) + kGroupSize - 1) / kGroupSize;
}

float Fluid::CellArea() const {
    return 1.0f / static_cast<float>(ResolutionX() * ResolutionY());
}

void Fluid::Dispatch(Kernels kernel) const {
    _compute->Dispatch(kernel, ThreadCount(), ThreadCount());
}

// Each turn of the loop runs two iterations, there and back, so the result ends in `x` and a count
// of 20 means 40 dispatches. What `x` holds beforehand is the first guess; what `spare` holds is
// lost.
void Fluid::Solve(const Solver& solver, const Buffer& known, const Buffer& x, const Buffer& spare) const {
    const auto iterate = [&](const Buffer& from, const Buffer& to) {
        _compute->SetTexture(solver.kernel, solver.in, from);
        _compute->SetTexture(solver.kernel, solver.out, to);
        Dispatch(solver.kernel);
    };
    _compute->SetTexture(solver.kernel, solver.known, known);
    for (int i = 0; i < _jacobiCount; ++i) {
        iterate(x, spare);
        iterate(spare, x);
    }
}

void Fluid::AdvectVelocity(const VFB& fields) const {
    _compute->SetTexture(Advect, "U_in", fields.V1);
    _compute->SetTexture(Advect, "W_out", fields.V2);
    Dispatch(Advect);
}

void Fluid::Diffuse(const VFB& fields) const {
    // The viscosity is a divisor here, so it must not be zero.
    const float alpha = CellArea() / (kRealFrameTime * _viscosity);
    _compute->SetFloat("Alpha", alpha);
    _compute->SetFloat("Beta", alpha + kNeighbours);
    // The right-hand side has to stay fixed while the solver overwrites V2, hence the copy in V1,
    // whose old velocity is no longer needed.
    engine::Blit(*fields.V2, *fields.V1);
    Solve({Jacobi2, "B2_in", "X2_in", "X2_out"}, fields.V1, fields.V2, fields.V3);
}

// Runs without a drag too, with a zero force, because Project reads its velocity from V3. During a
// drag a small random offset is added, so even a resting finger disturbs the fluid a little. The
// exponent varies by 60 either way: 200 becomes 140 to 260.
void Fluid::Push(const VFB& fields, bool dragging) const {
    _compute->SetVector("ForceOrigin", {input, 0, 0});
    _compute->SetFloat("ForceExponent", _exponent + engine::random::Range(-kExponentJitter, kExponentJitter));
    const Vec2 drag = dragging ? input - _previousInput + RandomPointInUnitCircle() * kForceJitter : Vec2();
    _compute->SetVector("ForceVector", {drag * _force, 0, 0});
    _compute->SetTexture(Force, "W_in", fields.V2);
    _compute->SetTexture(Force, "W_out", fields.V3);
    Dispatch(Force);
}

// Finds the pressure whose gradient cancels the divergence, and removes it from the velocity. V2
// is free by now and holds the divergence; V3 is only read.
void Fluid::Project(const VFB& fields) const {
    _compute->SetTexture(PSetup, "W_in", fields.V3);
    _compute->SetTexture(PSetup, "DivW_out", fields.V2);
    _compute->SetTexture(PSetup, "P_out", fields.P1);
    Dispatch(PSetup);

    // Both solvers share these two parameters, so they are set again after Diffuse.
    _compute->SetFloat("Alpha", -CellArea());
    _compute->SetFloat("Beta", kNeighbours);
    Solve({Jacobi1, "B1_in", "X1_in", "X1_out"}, fields.V2, fields.P1, fields.P2);

    _compute->SetTexture(PFinish, "W_in", fields.V3);
    _compute->SetTexture(PFinish, "P_in", fields.P1);
    _compute->SetTexture(PFinish, "U_out", fields.V1);
    Dispatch(PFinish);
}

void Fluid::AdvectColor(const VFB& fields, bool dragging) {
    // Without a drag the origin is moved far off the picture instead of switching the paint off.
    _shaderSheet->SetVector("_ForceOrigin", {dragging ? input : input + kFarAway, 0, 0});
    _shaderSheet->SetFloat("_ForceExponent", _exponent);
    _shaderSheet->SetTexture("_VelocityField", fields.V1);
    _shaderSheet->SetFloat("_FadePower", _fadeMultiplier);
    _shaderSheet->SetColor("_PaintColor", paintColor);
    engine::Blit(*_colorRT1, *_colorRT2, *_shaderSheet);
    // Keeps the newest picture in _colorRT1. The renderer must then be given the texture anew, as
    // the buffer it showed is now the older one.
    std::swap(_colorRT1, _colorRT2);
    object().GetComponent<engine::Renderer>()->OwnMaterial()->SetMainTexture(_colorRT1);
}

}  // namespace game::StableFluids
