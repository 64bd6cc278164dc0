#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Mesh;

enum class ShadowMode { Off, On, TwoSided, ShadowsOnly };

/// Draws a mesh at its object. The material in slot i draws sub-mesh i; slots beyond the last sub-mesh draw that one
/// again, on top.
class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    static void Describe(Schema<Renderer>& schema);
    /// Those that are active and enabled.
    static const std::vector<Ref<Renderer>>& Running();

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { this->mesh = std::move(mesh); }

    /// The first slot's, which others may use too.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    /// The first slot's, for this renderer alone: the shared one is copied once, and from then on is that copy.
    /// Throws when the slot is empty.
    const std::shared_ptr<Material>& OwnMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { this->material = std::move(material); }

    MaterialList Materials() const;
    void SetMaterials(const MaterialList& materials);
    void AddMaterial(std::shared_ptr<Material> added);
    /// Harmless when it is in no slot.
    void RemoveMaterial(const std::shared_ptr<Material>& removed);
    int MaterialCount() const { return material ? 1 + static_cast<int>(extraMaterials.size()) : 0; }
    const std::shared_ptr<Material>& MaterialAt(int slot) const {
        return slot == 0 ? material : extraMaterials.at(slot - 1);
    }

    virtual Bounds LocalBounds() const;
    /// Just the object's position when there is no mesh.
    Bounds WorldBounds() const;

    int sortingOrder = 0;  ///< Added to the `order` of its materials.
    /// Shadows are baked, so all that shows of this is that ShadowsOnly hides the mesh.
    ShadowMode shadowMode = ShadowMode::On;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    MaterialList extraMaterials;
    std::weak_ptr<Material> ownCopy;
};

/// Draws its mesh as it is.
class MeshRenderer final : public Renderer {};

}  // namespace engine
