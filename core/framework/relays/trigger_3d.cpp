/*
 * Caches one collider of the object and turns it into a trigger on creation; KeepOnly later swaps
 * in a chosen one and destroys the rest.
 */
#include "core/framework/relays/trigger_3d.h"

#include "core/framework/utilities/editor_actions.h"
#include "engine/physics/mesh_collider.h"

namespace game {
namespace {

void MakeTrigger(engine::Collider& collider) {
    if (auto* mesh = dynamic_cast<engine::MeshCollider*>(&collider)) mesh->SetConvex(true);
    collider.isTrigger = true;
}

}  // namespace

engine::Ref<engine::Collider> Trigger3D::col() {
    if (!_col) _col = object().GetComponent<engine::Collider>();
    return _col;
}

void Trigger3D::OnCreated() {
    if (col()) MakeTrigger(*col());
}

void Trigger3D::KeepOnly(engine::Collider& kept) {
    // The cache moves first, because the loop spares whatever equals it. With the old value still
    // there, the collider to keep would be destroyed.
    _col = kept;
    for (const engine::Ref<engine::Collider>& collider : object().GetComponents<engine::Collider>()) {
        if (collider != _col) EditorActions::DestroyImmidiate(collider);
    }
    MakeTrigger(kept);
    object().SetLayer(engine::layers::Index("Trigger"));
}

}  // namespace game
