// A picture as it is.
#include "Picture"

#ifdef FRAGMENT
void main() { result = texture(_MainTex, uv); }
#endif
