// Pieces of an ingredient, and the product in its container.
/*{ "_BaseColor": "#F7488F", "_BaseGlossiness": 0.8, "_SparkleColor": "#FFFFFF", "_FleckTex": "props/mix_flecks" }*/
#include "Product"

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec2 vSeen;
VARYING vec3 vLocal;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    vToEye = normalize(uEye - position);
    vSeen = clamp(aLight, 0.0, 1.0);
    vLocal = aPosition;
    gl_Position = ToClip(position);
}
#else
void main() {
    // Where it lies level it keeps the coil in which it was poured.
    vec3 normal = normalize(vNormal);
    float reach = length(vLocal.xz);
    float coil = atan(vLocal.z, vLocal.x) + reach * 17.0;
    float level = smoothstep(0.9, 0.98, normal.y) * smoothstep(0.02, 0.2, reach);
    normal.xz += vLocal.xz * (level * 0.2 * cos(coil) / max(reach, 0.01));
    float paleness = level * 0.07 * smoothstep(0.3, 1.0, sin(coil));
    result = Product(paleness, (vLocal.xz + vec2(0.0, vLocal.y)) * 0.45, normalize(normal), vToEye, vSeen);
}
#endif
