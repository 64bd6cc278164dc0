/*
 * Manages a renderer's material slots, bounds and place in the list of running renderers. The
 * first slot is `material` and the rest are `extraMaterials`; changes to the whole list go through
 * SetMaterials, which refills the slots in order with AddMaterial. OnEnabled and OnDisabled keep
 * the shared list that Running returns.
 */
#include "engine/render/renderer.h"

#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

struct RunningRenderers {
    std::vector<Ref<Renderer>> list;
};

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("mesh", &Renderer::mesh);
    schema.Field("material", &Renderer::material);
    schema.Field("extraMaterials", &Renderer::extraMaterials);
    schema.Field("sortingOrder", &Renderer::sortingOrder);
}

// This is the live list, so enabling or disabling a renderer while looping over it breaks the
// loop.
const std::vector<Ref<Renderer>>& Renderer::Running() {
    return Service<RunningRenderers>().list;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    return OwnCopy(material, ownCopy, object());
}

Renderer::MaterialList Renderer::Materials() const {
    MaterialList all;
    for (int slot = 0; slot < MaterialCount(); ++slot) all.push_back(MaterialAt(slot));
    return all;
}

void Renderer::SetMaterials(const MaterialList& materials) {
    material = nullptr;
    extraMaterials.clear();
    for (const std::shared_ptr<Material>& each : materials) AddMaterial(each);
}

// Goes into the first slot if that is empty, else behind the others.
void Renderer::AddMaterial(std::shared_ptr<Material> added) {
    (material ? extraMaterials.emplace_back() : material) = std::move(added);
}

void Renderer::RemoveMaterial(const std::shared_ptr<Material>& removed) {
    MaterialList all = Materials();
    // Clears it from each slot it is in, and later ones move up: {a, b, a} without a is {b}, which
    // now draws sub-mesh 0.
    std::erase(all, removed);
    SetMaterials(all);
}

Bounds Renderer::LocalBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds();
}

Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Vec3 position = transform().Position();
    return local.IsEmpty() ? Bounds{position, position} : local.Transformed(transform().LocalToWorld());
}

void Renderer::OnEnabled() {
    Service<RunningRenderers>().list.emplace_back(this);
}

void Renderer::OnDisabled() {
    std::erase(Service<RunningRenderers>().list, Ref<Renderer>(this));
}

}  // namespace engine
