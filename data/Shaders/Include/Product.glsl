// The look of one ingredient, or of the finished mix.
#include "Wet"

#ifdef FRAGMENT
uniform vec4 _BaseColorLinear;
uniform float _BaseGlossiness;
uniform float _BaseMetallic;
uniform float _UseGlitterBase;
uniform vec4 _SparkleColorLinear;

vec4 Product(float paleness, vec2 fleckUv, vec3 normal, vec3 toEye, vec2 seen) {
    vec3 albedo = mix(_BaseColorLinear.rgb, vec3(1.0), paleness);
    vec3 lit = Wet(albedo, normal, toEye, seen, _BaseGlossiness, _BaseMetallic);
    lit += mix(_SparkleColorLinear.rgb, vec3(1.0), 0.55) * (_UseGlitterBase * Flecks(fleckUv));
    return vec4(Display(lit), 1.0);
}
#endif
