#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct Sprite;

/// The pictures that a label shows for <sprite=N>.
struct SpriteList : Asset {
    static void Describe(Schema<SpriteList>& schema);

    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine
