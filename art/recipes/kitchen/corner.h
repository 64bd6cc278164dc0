#pragma once

#include "art/recipes/kitchen/layout.h"

namespace art::toy {

/// A thing and where along a shelf it stands.
struct ShelfItem {
    Parts thing;
    float x = 0;
    float scale = 1;
};

/// Things that stand or hang near each other. They become one node with a child for each material, so that they cost
/// a few draw calls while in view and none otherwise.
class Corner {
public:
    /// On the counter. `turn` is in degrees.
    Corner& Stand(const Parts& thing, float x, float z, float scale = 1, float turn = 0);
    /// On the wall.
    Corner& Hang(Parts fitting, float x, float y);
    /// A shelf or a window on the wall, with things on it.
    Corner& HangShelf(const Parts& shelf, float x, float y, const std::vector<ShelfItem>& items);
    /// Casts a shadow on the wall, but is drawn by another model.
    Corner& Shade(const Mesh& caster);

    /// Adds the things and their shadows.
    void AddTo(Model& model, const std::string& name) const;

private:
    Parts drawn;
    Parts standing;
    Parts nearWall;
};

}  // namespace art::toy
