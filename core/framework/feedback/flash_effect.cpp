/*
 * Adds a clone of the flash material to the object's renderer, drives its fade from the curve, and
 * takes it off when the curve has ended or the component is disabled. The flag flashMatAdded pairs
 * each addition with one removal. Children are flashed through FlashEffect components of their
 * own.
 */
#include "core/framework/feedback/flash_effect.h"

#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace game {

bool FlashEffect::CanFlash(const engine::Renderer& renderer) {
    return renderer.SharedMaterial() && renderer.SharedMaterial()->state.pass != engine::Pass::Decal;
}

void FlashEffect::StartFlashEffect(const engine::Curve& flashAnimation, const engine::Material& flashMaterial,
                                   engine::Color flashColor, float duration, bool applyToChildren) {
    renderer = object().GetComponent<engine::Renderer>();
    if (!renderer || !object().IsActiveInTree()) {
        engine::log::Warning("FlashScript: Missing meshrenderer on flash object");
    } else if (CanFlash(*renderer)) {
        // Only a flash that is not running gets a new clone; a restart changes the colour, curve
        // and duration of the one in place.
        if (!flashMatAdded) AddFlashMaterial(flashMaterial);
        tempFlashMat->SetMainColor(flashColor);
        Play(flashAnimation, duration, [material = tempFlashMat](float fade) { material->SetFloat("_Fade", fade); });
    }

    // Reached even if this object has no renderer, so an empty parent can still flash its
    // children.
    if (!applyToChildren) return;
    for (const engine::Ref<engine::Renderer>& other : object().GetComponentsInChildren<engine::Renderer>()) {
        if (other == renderer || !CanFlash(*other)) continue;
        // The final false keeps each child from searching its own children again, as this loop
        // already covers them.
        other->object().GetOrAddComponent<FlashEffect>()->StartFlashEffect(flashAnimation, flashMaterial, flashColor,
                                                                           duration, false);
    }
}

void FlashEffect::AddFlashMaterial(const engine::Material& flashMaterial) {
    tempFlashMat = flashMaterial.Clone();
    renderer->AddMaterial(tempFlashMat);
    flashMatAdded = true;
    if (renderer->GetMesh() && renderer->GetMesh()->SubMeshCount() > 1) {
        engine::log::Error("You have multiple submeshes: Flash effect may look buggy.");
    }
}

void FlashEffect::RemoveFlashMaterial() {
    // Clears the flag before anything else, so the second of OnPlayed and OnDisabled finds nothing
    // to do.
    if (!std::exchange(flashMatAdded, false) || !renderer) return;

    if (renderer->MaterialCount() == 0) {
        engine::log::Error("There are no materials to remove. Please check for bugs!");
    } else if (renderer->MaterialCount() == 1 && renderer->SharedMaterial() == tempFlashMat) {
        engine::log::Warning(
            "You are trying to remove the last material on the meshrenderer! Check that this is intentional");
    }
    // The checks above only log; the removal goes ahead in every case.
    renderer->RemoveMaterial(tempFlashMat);
}

}  // namespace game
