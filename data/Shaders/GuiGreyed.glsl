// A picture on a control that is not interactable.
/*{ "blend": "Alpha", "cull": "None" }*/
#include "GuiPicture"

#ifdef FRAGMENT
void main() { result = Greyed(texture(_MainTex, uv) * tint, greyness); }
#endif
