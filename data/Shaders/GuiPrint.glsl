// A picture without mipmaps, shown smaller than it is: four reads, spread over the pixel, keep its edges smooth.
/*{ "blend": "Alpha", "cull": "None" }*/
#include "GuiPicture"

#ifdef FRAGMENT
void main() {
    vec2 rising = 0.26 * (dFdx(uv) + dFdy(uv));
    vec2 falling = 0.26 * (dFdx(uv) - dFdy(uv));
    vec4 sum = texture(_MainTex, uv + rising) + texture(_MainTex, uv - rising) +
               texture(_MainTex, uv + falling) + texture(_MainTex, uv - falling);
    result = Greyed(sum * 0.25 * tint, greyness);
}
#endif
