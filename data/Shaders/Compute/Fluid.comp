// An incompressible fluid in a closed square. Velocities are in widths of the square per second.
// The order of the kernels is that of Fluid::Kernels.
layout(local_size_x = 8, local_size_y = 8) in;

#define OUTPUT(unit) layout(rgba16f, binding = unit) writeonly uniform image2D

uniform float DeltaTime;
uniform float Alpha;
uniform float Beta;

ivec2 Cell() { return ivec2(gl_GlobalInvocationID); }
ivec2 Cells() { return ivec2(gl_NumWorkGroups * gl_WorkGroupSize); }
vec2 Uv() { return (vec2(Cell()) + 0.5) / vec2(Cells()); }

// Beyond a wall, a field goes on as it is at the wall.
vec4 At(sampler2D field, int right, int up) {
    return texelFetch(field, clamp(Cell() + ivec2(right, up), ivec2(0), Cells() - 1), 0);
}

// The rate of change along x and along y.
vec4 AlongX(sampler2D field) { return (At(field, 1, 0) - At(field, -1, 0)) * (0.5 * float(Cells().x)); }
vec4 AlongY(sampler2D field) { return (At(field, 0, 1) - At(field, 0, -1)) * (0.5 * float(Cells().y)); }

// One step towards the solution of a Poisson equation.
vec4 Relaxed(sampler2D x, sampler2D b) {
    return (At(x, -1, 0) + At(x, 1, 0) + At(x, 0, -1) + At(x, 0, 1) + Alpha * At(b, 0, 0)) / Beta;
}

#kernel Advect
uniform sampler2D U_in;
OUTPUT(0) W_out;

void main() { imageStore(W_out, Cell(), textureLod(U_in, Uv() - At(U_in, 0, 0).xy * DeltaTime, 0.0)); }

#kernel Force
uniform vec2 ForceOrigin;
uniform vec2 ForceVector;
uniform float ForceExponent;
uniform sampler2D W_in;
OUTPUT(0) W_out;

void main() {
    float reach = exp(-ForceExponent * distance(ForceOrigin, Uv()));
    imageStore(W_out, Cell(), At(W_in, 0, 0) + vec4(ForceVector * reach, 0.0, 0.0));
}

#kernel PSetup
uniform sampler2D W_in;
OUTPUT(0) DivW_out;
OUTPUT(1) P_out;

void main() {
    imageStore(DivW_out, Cell(), vec4(AlongX(W_in).x + AlongY(W_in).y, 0.0, 0.0, 0.0));
    imageStore(P_out, Cell(), vec4(0.0));
}

#kernel PFinish
uniform sampler2D W_in;
uniform sampler2D P_in;
OUTPUT(0) U_out;

void main() {
    vec2 velocity = At(W_in, 0, 0).xy - vec2(AlongX(P_in).x, AlongY(P_in).x);
    bool isAtWall = any(equal(Cell(), ivec2(0))) || any(equal(Cell(), Cells() - 1));
    imageStore(U_out, Cell(), vec4(isAtWall ? vec2(0.0) : velocity, 0.0, 0.0));
}

#kernel Jacobi1
uniform sampler2D X1_in;
uniform sampler2D B1_in;
OUTPUT(0) X1_out;

void main() { imageStore(X1_out, Cell(), vec4(Relaxed(X1_in, B1_in).x, 0.0, 0.0, 0.0)); }

#kernel Jacobi2
uniform sampler2D X2_in;
uniform sampler2D B2_in;
OUTPUT(0) X2_out;

void main() { imageStore(X2_out, Cell(), vec4(Relaxed(X2_in, B2_in).xy, 0.0, 0.0)); }
