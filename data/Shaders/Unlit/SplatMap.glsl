// Adds one stamp of the brush to a splat map. Each channel is a coverage of its own, so a stamp never takes paint
// out of another.
/*{ "_SplatTex": "effects/splat_brush", "_SizeDivisor": 1 }*/
#include "Vertex"

VARYING vec2 uv;

uniform vec4 _Coordinate;
uniform float _SizeDivisor;  // The stamp is 1 / _SizeDivisor of the map across.

#ifdef VERTEX
// The pass shrinks to the square that holds the stamp at any turn.
void main() {
    uv = _Coordinate.xy + (aUv - 0.5) * (sqrt(2.0) / _SizeDivisor);
    gl_Position = vec4(uv * 2.0 - 1.0, aPosition.z, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _SplatTex;
uniform vec4 _Color;
uniform float _Rotation;

void main() {
    vec2 turn = vec2(cos(_Rotation), sin(_Rotation));
    vec2 onBrush = mat2(turn.x, -turn.y, turn.y, turn.x) * (uv - _Coordinate.xy) * _SizeDivisor;
    float inside = step(max(abs(onBrush.x), abs(onBrush.y)), 0.5);
    float cover = inside * texture(_SplatTex, onBrush + 0.5).a;
    result = mix(texture(_MainTex, uv), vec4(1.0), _Color * cover);
}
#endif
