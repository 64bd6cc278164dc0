// Toy, for a bar that stands on its origin and is used up from below.
/*{ "_Gloss": 0.7, "_Height": 1 }*/
#include "Lighting"

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec3 vAlbedo;
VARYING vec2 vSeen;

#ifdef VERTEX
uniform vec4 _ColorLinear;
uniform float _Height;
uniform float _Level;   // The share that has been grated off; the rest comes down.
uniform float _Amount;  // Melted, up to 2.5; the station lowers the rest, which slumps at its foot.

void main() {
    vec3 local = aPosition;
    float melted = _Amount / 2.5 * _Height;
    float slump = smoothstep(0.0, 0.3, _Amount) * (1.0 - smoothstep(0.05, 0.45, local.y - melted));
    local.xz *= 1.0 + 0.45 * slump * slump;
    local.y = max(local.y - _Level * _Height, melted);

    vec3 position = (uObjectToWorld * vec4(local, 1.0)).xyz;
    vNormal = WorldNormal() + vec3(0.0, slump, 0.0);
    vToEye = normalize(uEye - position);
    vAlbedo = mix(aColor.rgb, vec3(1.0), slump) * _ColorLinear.rgb;
    vSeen = mix(clamp(aLight, 0.0, 1.0), vec2(1.0), slump);
    gl_Position = ToClip(position);
}
#else
uniform float _Gloss;

void main() {
    vec3 normal = normalize(vNormal);
    float shine = vSeen.y * Highlight(dot(normal, Halfway(vToEye)), _Gloss, 1.0);
    result = vec4(Display(Diffuse(vAlbedo, normal, vToEye, vSeen) + shine), 1.0);
}
#endif
