/*
 * Shows pimples and nausea on a client's face through a single material, which the first
 * ShowPimples call puts on her and later calls and field changes adjust.
 */
#include "beauty/peel_mask/peel_mask_client.h"

#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "level/client/client_face.h"

namespace game {

void PeelMaskClient::Describe(engine::Schema<PeelMaskClient>& schema) {
    schema.Field("pimpleMaterial", &PeelMaskClient::pimpleMaterial);
    schema.Field("endScreenshot", &PeelMaskClient::endScreenshot);
    schema.Field("endScreenshotRevenge", &PeelMaskClient::endScreenshotRevenge);
    schema.Field("headBone", &PeelMaskClient::headBone);
    schema.Field("face", &PeelMaskClient::face);
    schema.Field("sickParticles", &PeelMaskClient::sickParticles);
    schema.Field("nausea", &PeelMaskClient::nausea);
    schema.Operation("BeSick", &PeelMaskClient::BeSick);
}

// She gets a copy, so that no other client inherits her pimples.
void PeelMaskClient::ShowPimples(bool show) {
    // The exchange returns the old flag, so the face puts the material on once, even if the first
    // call hides the pimples. From then on pimpleMaterial is the one that Wear returned.
    if (!std::exchange(wearsPimpleMaterial, true)) pimpleMaterial = face->Wear(pimpleMaterial);
    pimpleMaterial->SetFloat("_ApplyMakeup", show ? 1 : 0);
}

void PeelMaskClient::BeSick() {
    if (sickParticles) sickParticles->Play();
}

void PeelMaskClient::OnFieldsChanged() {
    // Until she wears her copy, the field still holds the shared material, and writing to it would
    // reach other clients.
    if (wearsPimpleMaterial) pimpleMaterial->SetFloat("_Nausea", nausea);
}

}  // namespace game
