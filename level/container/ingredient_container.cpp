/*
 * Shows a jar filling up and prepares the parts it needs. Child names are normalised first, then a
 * missing pivot or content mesh is created, so that later steps can rely on them. During a pour,
 * FillOverMaterial turns the progress into a fluid level, copies the mix's look to the content and
 * passes its sparkle colour to the client's face.
 */
#include "level/container/ingredient_container.h"

#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "level/bowl/liquid_look.h"
#include "level/client/makeup_application.h"
#include "level/level.h"

namespace game {
namespace {

constexpr float kFirstDropLands = 0.25f;  ///< Of the pour.
constexpr float kLeastVisibleLevel = 0.00001f;
const engine::Vec3 kDefaultBowlPivot{0, 0, 6.41f};

}  // namespace

void IngredientContainer::Describe(engine::Schema<IngredientContainer>& schema) {
    schema.Field("selectIcon", &IngredientContainer::selectIcon);
    schema.Field("compatibleApplicationTypes", &IngredientContainer::compatibleApplicationTypes);
    schema.Field("bowlPivot", &IngredientContainer::bowlPivot);
    schema.Field("moveAxis", &IngredientContainer::moveAxis);
    schema.Field("xMoveLimits", &IngredientContainer::xMoveLimits);
    schema.Field("zMoveLimits", &IngredientContainer::zMoveLimits);
    schema.Field("pourPos", &IngredientContainer::pourPos);
    schema.Field("contentRenderer", &IngredientContainer::contentRenderer);
    schema.Field("lid", &IngredientContainer::lid);
    schema.Field("anim", &IngredientContainer::anim);
    schema.Field("fluidLevels", &IngredientContainer::fluidLevels);
    schema.Field("fluidScaleCurve", &IngredientContainer::fluidScaleCurve);
    schema.Field("fluidMaxScale", &IngredientContainer::fluidMaxScale);
    schema.Field("previewFluidProgress", &IngredientContainer::previewFluidProgress);
}

void IngredientContainer::OnCreated() {
    // Must come first: SetFluidLevel uses contentRenderer unchecked, and this makes sure there is
    // one.
    OnValueChanged();
    anim = object().GetComponent<engine::Animator>();
    SetFluidLevel(0);
    // The content stays hidden until SetFluidLevel gets a level above the visible minimum.
    contentRenderer->object().SetActive(false);
}

void IngredientContainer::OnValueChanged() {
    // Reduces names that contain a part to exactly that part, so FindChild can match them:
    // "RoundLid" becomes "Lid". The order matters for a name with both, as "ContainerLid" becomes
    // "Lid" in the first pass and no longer matches in the second.
    for (const std::string part : {"Lid", "Container"}) {
        for (const engine::Ref<engine::Object>& child : object().Children()) {
            if (child->Name().find(part) != std::string::npos) child->SetName(part);
        }
    }
    EnsureBowlPivot();
    EnsureContent();
    lid = object().FindChild("Lid");
}

void IngredientContainer::EnsureBowlPivot() {
    // A pivot that is already set wins, then a child of that name. Only without either is one
    // created, so repeated calls add no second pivot.
    if (!bowlPivot) bowlPivot = object().FindChild("BowlPivot");
    if (bowlPivot) return;

    bowlPivot = engine::Object::Create("BowlPivot", object());
    bowlPivot->transform().SetLocalPosition(kDefaultBowlPivot);
}

void IngredientContainer::EnsureContent() {
    const engine::Ref<engine::Object> jar = object().FindChild("FluidJar");
    if (!contentRenderer && jar) contentRenderer = jar->GetComponent<engine::Renderer>();
    if (!contentRenderer) {
        contentRenderer =
            engine::Instantiate(*MeshAssets::Instance().contentFluidJar, transform().Position(), {}, object());
    }
    // Gives a new or differently named content object the name that the search above looks for.
    contentRenderer->object().SetName("FluidJar");
}

void IngredientContainer::SetFluidLevel(float progress) {
    // Only shows the content and never hides it, so falling back to 0 leaves it active.
    if (progress > kLeastVisibleLevel) contentRenderer->object().SetActive(true);
    engine::Transform& content = contentRenderer->transform();
    // Moves the surface between the two levels: with 0.2 and 1.0, half progress puts it at 0.6.
    // The curve then sets the width that fits the jar at that height.
    content.SetLocalPosition(engine::kUp * engine::Lerp(fluidLevels.x, fluidLevels.y, progress));
    content.SetLocalScale(engine::Vec3(fluidScaleCurve.Evaluate(progress) * fluidMaxScale));
}

void IngredientContainer::FillOverMaterial(const std::shared_ptr<engine::Material>& contentMat, float fillProgress) {
    // The first quarter of the pour leaves an empty jar empty, as the stream is still falling. A
    // fill of 0.625 gives a level of 0.5, and 1 gives 1.
    SetFluidLevel(engine::InverseLerp(kFirstDropLands, 1, fillProgress));
    *contentRenderer->OwnMaterial() = *contentMat;
    // The level may have no face, in which case only the jar changes.
    if (const engine::Ref<MakeupApplication> face = GameManager::CurrentLevel()->face) {
        face->FaceMaterial().SetColor(kSparkleColor, contentMat->GetColor(kSparkleColor));
    }
}

void IngredientContainer::RemoveLid() const {
    if (anim) anim->Play("RemoveLid");
}

void IngredientContainer::LeaveLid() const {
    // Under the level, the lid no longer follows the container when that moves.
    if (lid) lid->SetParent(GameManager::CurrentLevel()->object());
}

}  // namespace game
