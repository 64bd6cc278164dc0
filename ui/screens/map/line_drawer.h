#pragma once

#include "engine/gui/graphic.h"
#include "ui/screens/map/line_section.h"

namespace engine {
class Picture;
}

namespace game {

/// Draws a section of the map's path as a strip.
class LineDrawer : public engine::Graphic {
public:
    static void Describe(engine::Schema<LineDrawer>& schema);

    /// Also for the drawers below it, which lay narrower strips on top. Moves `oppositeImage` to its place.
    void SetSection(const LineSection& section);
    const LineSection& Section() const { return lineSection; }

    void BuildMesh(engine::GraphicMesh& mesh) const override;

    engine::Ref<engine::Picture> oppositeImage;  ///< Optional: stands on the side that the turn leaves empty.
    float lineThickness = 5;                     ///< Half of the strip's width.

private:
    /// One edge of a strip.
    struct Side {
        float offset;  ///< To the right of the way from the section's end to its start.
        float opacity;
    };

    void AddStrip(engine::GraphicMesh& mesh, Side first, Side second) const;

    LineSection lineSection;
    float softEdge = 0;  ///< How far beyond its edges the strip fades out.
};

}  // namespace game
