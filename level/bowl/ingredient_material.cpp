/*
 * Handles a piece of an ingredient from its fall to its rest in the bowl. A contact with the bowl
 * or with another piece hands it to the level's bowl, spawns the effects that suit a solid or
 * liquid mix, and schedules the end of its rigid body. Two flags carry state between contacts: one
 * limits the free-standing splash to the first contact, the other stops further splashes once a
 * scoop sound has played.
 */
#include "level/bowl/ingredient_material.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {
namespace {

constexpr float kSettlingTime = 1;
constexpr float kSplashLife = 2;

/// NoScoop unless the group is being scooped into the bowl.
ScoopType ScoopOf(const Level& level) {
    // Only the first ingredient decides for the group; an empty group or a null first entry counts
    // as NoScoop.
    const Ingredient* first = level.currentIngredients.empty() ? nullptr : level.currentIngredients.front().Get();
    return first && first->bowlAction == BowlAction::AnimationSteps ? first->scoopType : ScoopType::NoScoop;
}

}  // namespace

void IngredientMaterial::Describe(engine::Schema<IngredientMaterial>& schema) {
    schema.Field("size", &IngredientMaterial::size);
    schema.Field("channelFill", &IngredientMaterial::channelFill);
    schema.Field("playHaptic", &IngredientMaterial::playHaptic);
}

void IngredientMaterial::OnCreated() {
    rb = object().GetComponent<engine::RigidBody>();
    if (const auto collider = object().GetComponent<engine::Collider>()) {
        // While the piece still belongs to an Ingredient above it, its collider stays off.
        collider->SetEnabled(!object().GetComponentInParents<Ingredient>());
    }
    object().SetLayer(engine::layers::Index("IngredientMaterial"));
}

void IngredientMaterial::ForceParent() {
    if (rb) engine::DestroyComponent(rb);
}

void IngredientMaterial::OnCollisionBegan(const engine::Collision& collision) {
    if (engine::LayerMask::Of({"Bowl", "IngredientMaterial"}).Contains(collision.other->object().Layer())) {
        if (playHaptic) HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
        if (!audioHasPlayed) Splash();
        // The delay gives the piece a second to come to rest under physics before it is frozen.
        engine::DestroyComponent(rb, kSettlingTime);
    }
    // Set after Splash, which reads it, and on contact with other layers too. A piece that hits
    // something else first therefore makes no splash in the bowl, though it still gets its splat.
    hasSplatted = true;
}

void IngredientMaterial::Splash() {
    const Level& level = *GameManager::CurrentLevel();
    const LevelAssets& assets = LevelAssets::Instance();
    const bool isSolid = level.bowl->isSolid;
    // Copied before the bowl receives the piece, so the effects appear at the point of contact
    // whatever the bowl does with it.
    const engine::Vec3 position = transform().Position();
    const engine::Vec3 turn(engine::random::Integer(0, 360));
    level.bowl->AddIngredientMaterial(*this);

    const engine::Ref<engine::Object> splash = isSolid ? assets.bowlRTSplashSolid : assets.bowlRTSplashLiquid;
    if (splash && !hasSplatted)
        engine::Destroy(engine::Instantiate(*splash, position, {}, level.object()), kSplashLife);
    const engine::Ref<engine::Object> splat = isSolid ? assets.bowlColorSplatSolid : assets.bowlColorSplatLiquid;
    // A child of the piece, so it moves with it, while the splash above belongs to the level and
    // goes after two seconds.
    if (splat) engine::Instantiate(*splat, position, engine::FromEuler(turn), object());

    if (const ScoopType scoop = ScoopOf(level); scoop != ScoopType::NoScoop) {
        // The name is put together from the enumerator, so renaming a ScoopType also changes which
        // sound is asked for.
        SoundManager::PlaySound("ScoopCollision" + std::string(engine::EnumName(scoop)));
        audioHasPlayed = true;
    }
}

}  // namespace game
