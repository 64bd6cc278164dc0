// What has melted in the spoon: its surface (u = 1), and the spoon's lining (u = 0) wherever that lies below it.
#include "Lighting"

VARYING vec3 vPlace;  // x and z from the middle, y over the surface.
VARYING vec3 vToEye;

uniform float _MeltLevel;  // The cube of how full the spoon is.

#ifdef VERTEX
uniform float _LiquidLevel;  // In the world.

void main() {
    float level = pow(max(_MeltLevel, 0.0), 1.0 / 3.0);
    float radius = mix(0.4, 0.69, sqrt(level)) * smoothstep(0.0, 0.08, level);
    vec3 local = aPosition * mix(1.0, radius, aUv.x);
    vec3 position = (uObjectToWorld * vec4(local, 1.0)).xyz;
    vPlace = vec3(local.x, mix(position.y - _LiquidLevel, -1.0, aUv.x), local.z);
    vToEye = normalize(uEye - position);
    gl_Position = ToClip(position);
}
#else
uniform vec4 _ColorLinear;
uniform float _Level;  // It simmers more as it fills.

void main() {
    if (vPlace.y > 0.0 || _MeltLevel <= 0.0) discard;
    float reach = length(vPlace.xz);
    float ripple = sin(reach * 19.0 - uTime * 5.0 + 2.0 * sin(vPlace.x * 5.0 + uTime)) * (0.1 + 0.12 * _Level);
    vec2 slope = vPlace.xz * (0.75 + ripple / max(reach, 0.15));
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    float shine = Highlight(dot(normal, Halfway(vToEye)), 0.85, 0.7);
    result = vec4(Display(Diffuse(_ColorLinear.rgb, normal, vToEye, vec2(1.0)) + shine), 1.0);
}
#endif
