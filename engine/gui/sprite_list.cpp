/*
 * Describes the sprite list's one field, its sprites, to the asset schema.
 */
#include "engine/gui/sprite_list.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"

namespace engine {

void SpriteList::Describe(Schema<SpriteList>& schema) {
    schema.Field("sprites", &SpriteList::sprites);
}

}  // namespace engine
