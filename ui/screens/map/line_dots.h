/*
 * Draws a row of equal sprites along a path section that it reads from a LineDrawer among its
 * parents, so it keeps no geometry of its own. The mesh needs that drawer and a sprite to be
 * present.
 */
#pragma once

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "ui/screens/map/line_drawer.h"

namespace game {

/// Stepping stones, evenly spaced along the section of the nearest drawer above.
class LineDots : public engine::Graphic {
public:
    static void Describe(engine::Schema<LineDots>& schema) {
        schema.Base<engine::Graphic>();
        schema.Field("sprite", &LineDots::sprite);
        schema.Field("count", &LineDots::count);
        schema.Field("radius", &LineDots::radius);
    }

    void BuildMesh(engine::GraphicMesh& mesh) const override {
        const LineSection& section = object().GetComponentInParents<LineDrawer>()->Section();
        mesh.SetTexture(sprite->texture);
        for (int i = 0; i < count; ++i) {
            // Half a step is left free at both ends, so the spacing stays even where two sections
            // meet. With 16 dots the first lies at 1/32 of the way and the last at 31/32.
            const engine::Vec2 center = section.GetNormalizedPosition((i + 0.5f) / count);
            const engine::Vec2 reach(radius);
            mesh.AddRect(engine::Rect::FromCorners(center - reach, center + reach), sprite->UvRect(), GetColor());
        }
    }

private:
    std::shared_ptr<engine::Sprite> sprite;
    int count = 16;
    float radius = 10;
};

}  // namespace game
