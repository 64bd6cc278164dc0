// The pulsing, dashed outline of a jelly mask, to show where it goes.
/*{ "blend": "Alpha" }*/
#include "Vertex"

VARYING float vRim;
VARYING float vAround;

#ifdef VERTEX
void main() {
    vRim = aColor.r;
    vAround = atan(abs(aUv.x - 0.5), aUv.y - 0.5);
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float dash = smoothstep(-0.6, -0.2, sin(30.0 * vAround - 4.0 * uTime));
    result = vec4(1.0, 1.0, 1.0, 0.09 + 0.06 * sin(4.0 * uTime) + 0.8 * dash * smoothstep(0.62, 0.72, vRim));
}
#endif
