// The vertex stage of a shader that is drawn over a lit surface.
#include "Vertex"

VARYING float vFacing;  // 1 where the surface faces the eye, 0 at its outline.

uniform vec4 _Color;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vFacing = dot(WorldNormal(), normalize(uEye - position));
    gl_Position = ToClip(position);
}
#else
float Rim() {
    float edge = 1.0 - clamp(vFacing, 0.0, 1.0);
    return edge * edge;
}
#endif
