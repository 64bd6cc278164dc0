/*
 * Turns a few animated values into blend shapes on the head and lashes and into properties of the
 * head's material. The iris and brow colour are read once from the material the model came with,
 * before another one replaces it. Each late frame then writes everything again, so a newly worn
 * material shows the same face without extra work by whoever supplied it.
 */
#include "level/client/client_face.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {
namespace {

constexpr std::string_view kIris = "_IrisTex";
constexpr std::string_view kBrowColor = "_BrowColor";

void Express(engine::SkinnedMeshRenderer& renderer, const engine::Vec3& expression) {
    renderer.SetBlendShapeWeight("Pout", expression.x);
    renderer.SetBlendShapeWeight("Delight", expression.y);
    renderer.SetBlendShapeWeight("Dismay", expression.z);
}

/// A closed eye is the same in every expression.
void PoseLashes(engine::SkinnedMeshRenderer& lashes, const engine::Vec3& expression, float closed) {
    // Fades the expression out as the eye closes. With a pout of 0.8 and the eye half closed,
    // "Pout" gets 0.4 and "Closed" 0.5.
    Express(lashes, expression * (1 - closed));
    lashes.SetBlendShapeWeight("Closed", closed);
}

}  // namespace

void ClientFace::Describe(engine::Schema<ClientFace>& schema) {
    schema.Field("head", &ClientFace::head);
    schema.Field("leftLashes", &ClientFace::leftLashes);
    schema.Field("rightLashes", &ClientFace::rightLashes);
    schema.Field("pout", &ClientFace::pout);
    schema.Field("delight", &ClientFace::delight);
    schema.Field("dismay", &ClientFace::dismay);
    schema.Field("eyesClosed", &ClientFace::eyesClosed);
    schema.Field("gaze", &ClientFace::gaze);
}

const std::shared_ptr<engine::Material>& ClientFace::Wear(std::shared_ptr<engine::Material> material) {
    // Has to precede SetMaterial, or the look of the new material would be remembered as hers.
    // OnCreated may not have run yet.
    RememberOwnLook();
    head->SetMaterial(std::move(material));
    return head->OwnMaterial();
}

void ClientFace::RememberOwnLook() {
    // The iris doubles as the mark that the look has been read, so the model's material needs an
    // iris texture.
    if (iris) return;
    iris = head->SharedMaterial()->GetTexture(kIris);
    browColor = head->SharedMaterial()->GetColor(kBrowColor);
}

void ClientFace::OnLateFrame() {
    const engine::Vec3 expression(pout, delight, dismay);
    Express(*head, expression);
    PoseLashes(*leftLashes, expression, eyesClosed.x);
    PoseLashes(*rightLashes, expression, eyesClosed.y);

    engine::Material& material = *head->OwnMaterial();
    material.SetVector("_Expression", {expression, 0});
    // Packs both eyelids first, then the two parts of the gaze.
    material.SetVector("_Eyes", {eyesClosed, gaze});
    material.SetTexture(kIris, iris);
    material.SetColor(kBrowColor, browColor);
}

}  // namespace game
