#pragma once

#include <memory>
#include <vector>

#include "core/framework/splat/splat_mapper.h"
#include "core/game/settings/color_styles.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
struct ParticleCollision;
}  // namespace engine

namespace game {

class FreeStir;
class Ingredient;
class IngredientMaterial;

/// The mixing bowl: the liquid and the pieces in it, the tool that mixes them, and the pour into the container.
class IngredientBowl : public engine::Component {
public:
    enum class MixType { Stir, Tap };
    using Look = ColorStyles::IngredientTextures;

    struct SplatData {
        engine::Vec3 uvPoint;
        float size = 0;
        int channel = 0;
    };

    static void Describe(engine::Schema<IngredientBowl>& schema);

    // The liquid (ingredient_bowl_liquid.cpp). A level runs from 0, empty, to 1.

    /// For each new group. The first decides the colour, and whether the mix is solid; later ones lighten or darken it.
    void SetupLiquidMaterial(const Look* resultTex, const std::vector<engine::Ref<Ingredient>>& ingredients,
                             const std::vector<const Look*>& ingredientsTex);
    /// The product, as it will be once all that is in the bowl has been mixed.
    engine::Color ResultColor() const;
    bool ResultGlitters() const;
    float LiquidLevel() const { return liquidLevel; }
    void LerpLiquidLevel(float newLiquidLevel, float duration, int channelIdx = 0);
    void LerpLiquidLevelBasedOnT(float startLiquidLevel, float newLiquidLevel, float t, int channelIdx = 0);
    void SetStartLiquidLevel() { startLiquidLevel = liquidLevel; }
    /// `currentLevel` of the way from the start level to the group's.
    void SetLiquidLevel(float currentLevel);
    void BlenderFillAnim(const Ingredient& ingr);
    void MicrowaveContent();
    void SetMaterial() {}
    void AddLiquidSplatSolid() {}

    // The pieces (ingredient_bowl.cpp).
    void DroppedIngredientMaterial(IngredientMaterial& newMat);
    void AddIngredientMaterial(IngredientMaterial& ingredientMat);
    void AddIngredientParticle(engine::Ref<Ingredient>, const engine::ParticleCollision&) {}
    /// Stamps each piece into the liquid under it.
    void SplatContent();
    void SplatObject(const engine::Object& piece);
    engine::Routine DelaySplat(int id);
    static engine::Color GetSplatmapColor(int colorIdx);
    /// Takes them out of the physics, so that a moving bowl or spoon does not throw them out.
    void FastenPieces();
    void ClearMatInBowl();

    // Mixing (ingredient_bowl_mixing.cpp).
    void AddStirTool();
    void AddStirToolNoStirring();
    void RemoveStirTool();
    void RemoveStirObjectForMicrowave() { wantedRotation = currentRotation = 0; }
    void Stir(float rotation, float normalizedProgress);

    // Pouring (ingredient_bowl.cpp).
    void PrepFillContainer();
    void SetFillContainerProgress(float f);
    /// The whole pour, by itself.
    void FillContainer();
    void FinishFillOver();

    MixType mixType = MixType::Stir;
    float bowlRadius = 1;         ///< Within it, an ingredient is over the bowl.
    float bowlLiftRadius = 5;     ///< Within it, a carried ingredient rises...
    float bowlLiftHeight = 3;     ///< ...to this height...
    engine::Curve bowlLiftCurve;  ///< ...along this curve, which is read at 1 over the middle.
    float pourMaxDistance = 1;
    engine::Ref<engine::Renderer> liquidMr;
    engine::Ref<engine::Renderer> pourRenderer;
    bool isSolid = true;

private:
    struct Piece {
        engine::Ref<IngredientMaterial> material;
        engine::Vec3 matInBowlSize;  ///< Its scale when it came.
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    engine::Material& Liquid() const;
    void ShowLiquidLevel(float level);
    void DecideSolidness(const Ingredient& first);
    void StartMix(const Look& look);
    void AddToMix(const Ingredient& first, const std::vector<const Look*>& looks);
    void SetColorSlots(const std::vector<const Look*>& looks);
    void SplatPieces(const std::vector<engine::Ref<IngredientMaterial>>& pieces);

    engine::Ref<FreeStir> Spoon() const;
    void StartedMixing();
    void MixingProgress(float rotations, float normalizedProgress);
    void CompletedMixing();
    void SettleSwirl();
    void TurnContent();

    bool useViscocity = true;
    float maxLiquidY = 3;  ///< The surface's local height when the bowl is full.
    engine::Ref<engine::Animator> pourAnim;
    engine::Ref<engine::ParticleSystem> stirFXSolid;
    engine::Ref<engine::ParticleSystem> stirFXLiquid;
    engine::Ref<engine::ParticleSystem> stirFXOld;  ///< For a bowl without viscosity.
    engine::Ref<engine::Object> stirFXPos;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> activePS;
    SplatMapper splatMapper;
    std::vector<Piece> matInBowl;
    bool hasPourMaterial = false;

    float liquidLevel = 0;
    float startLiquidLevel = 0;
    bool isFirstGroup = true;
    bool solidnessSet = false;
    int nbrOfIngredients = 0;   ///< In the whole recipe.
    int currentIngredient = 0;  ///< The number of groups so far.

    bool isStirring = false;
    double stirDelay = 0;      ///< When the tool last came or went.
    float wantedRotation = 0;  ///< In turns, like `currentRotation`.
    float currentRotation = 0;
    float normalizedProgress = 0;
    bool doneStirring = false;
    float swirlKeeper = 0;

    // These have no bearing on play.
    bool hasBeenStirred = false;
    bool secondIngredientIsSolid = false;
    bool secondSolidHasBeenStirred = false;
};

}  // namespace game
