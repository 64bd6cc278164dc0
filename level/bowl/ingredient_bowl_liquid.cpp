// The colour and the height of the liquid.

#include "level/bowl/ingredient_bowl.h"

#include <array>

#include "core/framework/routines/routine_helper.h"
#include "core/game/manager/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "level/bowl/liquid_look.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {
namespace {

constexpr float kLiquidBorderDistance = 0.13f;
constexpr float kBlenderFillTime = 1;

/// One for each channel of the splat map.
constexpr std::array<LookProperties, 3> kSlotLooks{{
    {"_IngredientColor1", "_Ingredient1Glossiness", "_Ingredient1Metallic", "_UseGlitterR"},
    {"_IngredientColor2", "_Ingredient2Glossiness", "_Ingredient2Metallic", "_UseGlitterG"},
    {"_IngredientColor3", "_Ingredient3Glossiness", "_Ingredient3Metallic", "_UseGlitterB"},
}};

// Any action not named here makes a solid mix.
bool MakesLiquid(BowlAction action) {
    using enum BowlAction;
    return action == Shake || action == Cutting || action == Blend || action == Melt;
}

// Read afresh from the level at each call, so the answer changes when the level moves on to its
// next group.
float GroupLiquidLevel() {
    return GameManager::CurrentLevel()->currentIngredientGroupSetting().liquidLevel;
}

/// What earlier groups have dropped. The new group's own are still to go in.
void DestroyLeftovers(const std::vector<engine::Ref<Ingredient>>& newGroup) {
    for (const engine::Ref<engine::Object>& tagged : engine::FindObjectsWithTag("ToDestroy")) {
        // The tag may sit on a child of the ingredient, so the owner is looked for among the
        // parents.
        if (std::ranges::count(newGroup, tagged->GetComponentInParents<Ingredient>()) == 0) engine::Destroy(tagged);
    }
}

}  // namespace

// Needs liquidMr. Code that can run without a surface has to test for it first.
engine::Material& IngredientBowl::Liquid() const {
    return *liquidMr->OwnMaterial();
}

// The result is not kept in a field: the material itself stores it, and it is read back from
// there.
engine::Color IngredientBowl::ResultColor() const {
    return kResultLook.Read(Liquid()).diffuse;
}

bool IngredientBowl::ResultGlitters() const {
    return kResultLook.Read(Liquid()).glitter;
}

// Prepares the liquid for one group. The group must not be empty, as its first ingredient decides
// how the mix changes. The recipe's size is stored first because DecideSolidness uses it.
void IngredientBowl::SetupLiquidMaterial(const Look*, const std::vector<engine::Ref<Ingredient>>& ingredients,
                                         const std::vector<const Look*>& ingredientsTex) {
    nbrOfIngredients = static_cast<int>(GameManager::CurrentLevel()->ingredientSetups.size());
    ++currentIngredient;
    const Ingredient& first = *ingredients.at(0);
    DecideSolidness(first);
    DestroyLeftovers(ingredients);
    // A level change still running from the group before would otherwise go on moving the surface.
    StopAllRoutines();
    if (!liquidMr) return engine::log::Error("Missing liquidMR reference!!!!");
    // Checked before any look is written, since everything below dereferences them.
    if (std::ranges::count(ingredientsTex, nullptr) > 0) throw std::logic_error("the colour styles have no textures");

    if (std::exchange(isFirstGroup, false)) {
        StartMix(*ingredientsTex.at(0));
    } else {
        hasBeenStirred = true;
        AddToMix(first, ingredientsTex);
    }
    Liquid().SetColor(kSparkleColor, ingredientsTex.at(0)->diffuse);
    SetColorSlots(ingredientsTex);

    // The new mix starts from its base look, whatever progress the last one reached.
    Liquid().SetFloat("_Progress", 0);
    // Drops the stamps of the earlier group, so that the new one starts with a fresh map.
    splatMapper.Dispose();
    splatMapper.Init(liquidMr->OwnMaterial(), nullptr);
}

// The first group settles for good whether the mix is solid; later groups return early and leave
// isSolid and the particles alone. A bowl without viscosity never counts as solid and takes its
// own particle system.
void IngredientBowl::DecideSolidness(const Ingredient& first) {
    // Without its surface the bowl still knows what it holds.
    const auto set = [this](std::string_view name, float value) {
        if (liquidMr) Liquid().SetFloat(name, value);
    };
    set("_UseViscocity", useViscocity);
    if (!useViscocity) {
        activePS = stirFXOld;
        isSolid = false;
        set("_BorderDistance", 0);
        return;
    }
    if (secondIngredientIsSolid) secondSolidHasBeenStirred = true;
    // The exchange yields the old value, so the first group gets past this and the later ones stop
    // here.
    if (std::exchange(solidnessSet, true)) {
        secondIngredientIsSolid = first.bowlAction != BowlAction::Shake || nbrOfIngredients > 2;
        return;
    }

    // Melt, for example, makes a liquid and picks stirFXLiquid.
    isSolid = !MakesLiquid(first.bowlAction);
    activePS = isSolid ? stirFXSolid : stirFXLiquid;
    if (!isSolid) {
        set("_Solidness", 0);
        set("_BorderDistance", kLiquidBorderDistance);
    }
}

// Base and result are the same, so mixing the first group does not shift the colour between them.
void IngredientBowl::StartMix(const Look& look) {
    kBaseLook.Write(Liquid(), look);
    kResultLook.Write(Liquid(), look);
}

// The old result becomes the new base, and must be written as such before `mix` is changed. With a
// blend factor of 0.25, a colour channel of 0.8 goes to 0.85 when lightened and to 0.6 when
// darkened.
void IngredientBowl::AddToMix(const Ingredient& first, const std::vector<const Look*>& looks) {
    Look mix = kResultLook.Read(Liquid());
    kBaseLook.Write(Liquid(), mix);
    mix.diffuse =
        engine::Lerp(mix.diffuse, first.darkensColorBlend ? engine::kBlack : engine::kWhite, first.blendFactor);
    // Replaces the earlier value: glitter from a former group does not carry over unless this one
    // has it too.
    mix.glitter = std::ranges::any_of(looks, &Look::glitter);
    kResultLook.Write(Liquid(), mix);
}

// Fills the slots in the order of the looks and ignores any beyond the third. Unused slots lose
// their textures, so that nothing of an earlier group lingers there. The shader counts from 1,
// hence slot + 1.
void IngredientBowl::SetColorSlots(const std::vector<const Look*>& looks) {
    for (std::size_t slot = 0; slot < kSlotLooks.size(); ++slot) {
        if (slot < looks.size()) {
            kSlotLooks[slot].Write(Liquid(), *looks[slot]);
        } else {
            Liquid().SetTexture("_IngredientTex" + std::to_string(slot + 1), nullptr);
            Liquid().SetTexture("_IngredientNormalMap" + std::to_string(slot + 1), nullptr);
        }
    }
}

// Sets the number and the surface together, so that LiquidLevel agrees with what is seen. At level
// 0.5 and a maximum of 3 the surface lies 1.5 above its parent's origin.
void IngredientBowl::ShowLiquidLevel(float level) {
    liquidLevel = level;
    liquidMr->transform().SetLocalPosition(engine::kUp * (level * maxLiquidY));
}

void IngredientBowl::LerpLiquidLevel(float newLiquidLevel, float duration, int) {
    // The starting level is captured now; reading liquidLevel during the run would give a value
    // that the run itself keeps changing.
    RoutineHelper::For(this).Lerp(duration, [this, from = liquidLevel, newLiquidLevel](float t) {
        LerpLiquidLevelBasedOnT(from, newLiquidLevel, t);
    });
}

// The parameter hides the field of the same name, so the caller's start level counts here, not the
// stored one. The channel is ignored.
void IngredientBowl::LerpLiquidLevelBasedOnT(float startLiquidLevel, float newLiquidLevel, float t, int) {
    ShowLiquidLevel(engine::Lerp(startLiquidLevel, newLiquidLevel, t));
}

// SetStartLiquidLevel has to come before a new pour, or the level sets out from an older start.
// From 0.2 towards a group level of 0.6, a value of 0.5 gives 0.4.
void IngredientBowl::SetLiquidLevel(float currentLevel) {
    LerpLiquidLevelBasedOnT(startLiquidLevel, GroupLiquidLevel(), currentLevel);
}

void IngredientBowl::BlenderFillAnim(const Ingredient&) {
    LerpLiquidLevel(GroupLiquidLevel(), kBlenderFillTime);
}

// Jumps to the final level without a run. The stamping has to come before the clearing, which
// empties the list it reads.
void IngredientBowl::MicrowaveContent() {
    ShowLiquidLevel(GroupLiquidLevel());
    SplatContent();
    ClearMatInBowl();
}

}  // namespace game
