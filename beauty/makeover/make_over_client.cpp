/*
 * Changes the looks of the makeover figure: which hair and clothes meshes are visible, the makeup
 * on the face, the jewels and the height of the tiara. Parts are picked by object name, and each
 * call sets its state outright, so choices replace one another and do not add up.
 */
#include "beauty/makeover/make_over_client.h"

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

void MakeOverClient::TiaraLift::Describe(engine::Schema<TiaraLift>& schema) {
    schema.Field("hairMeshName", &TiaraLift::hairMeshName);
    schema.Field("offset", &TiaraLift::offset);
}

void MakeOverClient::Describe(engine::Schema<MakeOverClient>& schema) {
    schema.Field("hairMeshes", &MakeOverClient::hairMeshes);
    schema.Field("topClothesMeshes", &MakeOverClient::topClothesMeshes);
    schema.Field("bottomClothesMeshes", &MakeOverClient::bottomClothesMeshes);
    schema.Field("jewels", &MakeOverClient::jewels);
    schema.Field("tiara", &MakeOverClient::tiara);
    schema.Field("tiaraLifts", &MakeOverClient::tiaraLifts);
    schema.Field("headMr", &MakeOverClient::headMr);
    schema.Field("headT", &MakeOverClient::headT);
}

// Shows the parts called name and hides the others; a name that matches none leaves them all
// hidden. Only a part that is active gets the material.
void MakeOverClient::Wear(const Parts& parts, std::string_view name,
                          const std::shared_ptr<engine::Material>& material) {
    for (const engine::Ref<engine::Object>& part : parts) {
        part->SetActive(part->Name() == name);
        if (part->IsActive()) part->GetComponent<engine::Renderer>()->SetMaterial(material);
    }
}

// Copies the colours but not their strength, which WearMakeupAmount sets separately through
// _ApplyMakeup.
void MakeOverClient::WearMakeupColors(const engine::Material& makeupMat) const {
    engine::Material& face = *headMr->OwnMaterial();
    for (const std::string_view color : {"_ColEyes", "_ColLips", "_ColBlush", "_ColEyeliner"}) {
        face.SetColor(color, makeupMat.GetColor(color));
    }
}

void MakeOverClient::WearMakeupAmount(const engine::Material& makeupMat) const {
    headMr->OwnMaterial()->SetFloat("_ApplyMakeup", makeupMat.GetFloat("_ApplyMakeup"));
}

void MakeOverClient::ShowJewels(bool show) const {
    for (const engine::Ref<engine::Object>& jewel : jewels) jewel->SetActive(show);
}

// Hair without an entry in tiaraLifts puts the tiara back at the default position, so the lift for
// the previous hair does not linger. If a mesh is listed twice, the first entry counts.
void MakeOverClient::SeatTiaraOn(const std::string& hairMeshName) const {
    const auto lift = std::ranges::find(tiaraLifts, hairMeshName, &TiaraLift::hairMeshName);
    tiara->transform().SetLocalPosition(lift == tiaraLifts.end() ? engine::Vec3() : lift->offset);
}

}  // namespace game
