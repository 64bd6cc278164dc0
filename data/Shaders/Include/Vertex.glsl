// What every shader is given. VARYING is `out` in the vertex stage and `in` in the fragment stage.

uniform vec3 uEye;
uniform float uTime;  // Scaled seconds.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aTangent;
layout(location = 3) in vec4 aColor;  // Linear in a mesh, sRGB in a draw list.
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aLight;  // The baked share of the sky and of the sun.
layout(location = 6) in vec4 aExtra;  // Draw lists only.

uniform mat4 uObjectToWorld;
uniform mat3 uNormalToWorld;
uniform mat4 uWorldToClip;

// So that a second material on the same mesh lands on exactly the same depth.
invariant gl_Position;

vec3 WorldPosition() { return (uObjectToWorld * vec4(aPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalize(uNormalToWorld * aNormal); }
vec4 ToClip(vec3 world) { return uWorldToClip * vec4(world, 1.0); }
#else
out vec4 result;
#endif

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
