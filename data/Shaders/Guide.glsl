// A dashed line that creeps along a ribbon and pulses: u counts the dashes and v runs across.
/*{ "blend": "Alpha", "cull": "None", "_EdgeColor": "#E0408A" }*/
#include "Vertex"

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform vec4 _Color;
uniform vec4 _EdgeColor;  // Sets it off from pale skin.

void main() {
    const float kSpacing = 4.25, kHalfDash = 0.75;  // In half widths of the ribbon.
    float pulse = 0.5 + 0.5 * sin(uTime * 3.6);
    float along = abs(fract(uv.x - 0.45 * uTime) - 0.5) * kSpacing;
    float fromCore = length(vec2(max(along - kHalfDash, 0.0), uv.y * 2.0 - 1.0));
    float core = smoothstep(0.15, -0.15, fromCore - mix(0.42, 0.56, pulse));
    float halo = 0.8 * smoothstep(1.0, 0.7, fromCore);
    result = vec4(mix(_EdgeColor.rgb, _Color.rgb, core), max(core, halo) * mix(0.72, 1.0, pulse) * _Color.a);
}
#endif
