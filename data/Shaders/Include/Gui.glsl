// What the interface's shaders share. aExtra holds the greyness and, for letters, their edge and its sharpness.
#include "Vertex"

// The pale lilac of something that cannot be pressed.
vec4 Greyed(vec4 color, float greyness) {
    float lightness = dot(color.rgb, vec3(0.35, 0.5, 0.15));
    return vec4(mix(color.rgb, mix(vec3(0.36, 0.30, 0.44), vec3(1.0), lightness), greyness), color.a);
}
