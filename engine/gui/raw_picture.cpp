/*
 * Draws a texture over the whole rectangle as one quad in the picture's colour, with the texture
 * part kept as an offset and a scale.
 */
#include "engine/gui/raw_picture.h"

#include "engine/assets/describe.h"
#include "engine/render/texture.h"

namespace engine {

void RawPicture::Describe(Schema<RawPicture>& schema) {
    schema.Base<Graphic>();
    schema.Field("texture", &RawPicture::texture);
    schema.Field("uvOffset", &RawPicture::uvOffset);
    schema.Field("uvScale", &RawPicture::uvScale);
}

// The size becomes the scale: a width of 3 spans the texture three times.
void RawPicture::SetUvRect(const Rect& uv) {
    uvOffset = uv.Min();
    uvScale = uv.Size();
}

void RawPicture::BuildMesh(GraphicMesh& mesh) const {
    if (!texture) return;
    mesh.SetTexture(texture);
    mesh.AddRect(rectTransform().LocalRect(), UvRect(), GetColor());
}

}  // namespace engine
