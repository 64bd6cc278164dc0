#pragma once

#include <memory>

#include "engine/gui/graphic_mesh.h"
#include "engine/gui/widget.h"

namespace engine {

class Material;

/// Something that the interface draws, after the objects above and before it in the tree.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& schema);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& color) { this->color = color; }

    bool CatchesPointer() const override { return catchesPointer; }
    void SetCatchesPointer(bool catches) { catchesPointer = catches; }

    /// Null for the usual look.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> material) { this->material = std::move(material); }
    /// Copies the shared one, once.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Whether nothing shows through its rectangle. While that fills the screen, nothing behind it is drawn.
    bool IsOpaque() const { return opaque && color.a >= 1; }

    /// Fills an empty mesh, colour included, for each frame in which it may be seen.
    virtual void BuildMesh(GraphicMesh& mesh) const = 0;

private:
    Color color = kWhite;
    bool catchesPointer = true;
    bool opaque = false;
    std::shared_ptr<Material> material;
    std::weak_ptr<Material> ownCopy;
};

}  // namespace engine
