// Adds one stamp of the brush to a splat map. Each channel is a coverage of its own, so a stamp never takes paint
// out of another.
/*{ "_SplatTex": "effects/splat_brush", "_SizeDivisor": 1 }*/
#include "Picture"

#ifdef FRAGMENT
uniform sampler2D _SplatTex;
uniform vec4 _Color;
uniform vec4 _Coordinate;
uniform float _SizeDivisor;  // The stamp is 1 / _SizeDivisor of the map across.
uniform float _Rotation;

void main() {
    vec2 turn = vec2(cos(_Rotation), sin(_Rotation));
    vec2 onBrush = mat2(turn.x, -turn.y, turn.y, turn.x) * (uv - _Coordinate.xy) * _SizeDivisor;
    float inside = step(max(abs(onBrush.x), abs(onBrush.y)), 0.5);
    float cover = inside * texture(_SplatTex, onBrush + 0.5).a;
    result = mix(texture(_MainTex, uv), vec4(1.0), _Color * cover);
}
#endif
