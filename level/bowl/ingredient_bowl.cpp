/*
 * Keeps track of the pieces dropped into the bowl, stamps them into the splat map of the liquid,
 * and plays the pour into the container. A dropped piece is first only listed; fastening makes it
 * a child of the bowl, and clearing hides it and empties the list. The pour takes its look from
 * the liquid's material, so the mix must be set up before it starts. The mixing events are heard
 * only while the component is enabled.
 */
#include "level/bowl/ingredient_bowl.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "level/bowl/ingredient_material.h"
#include "level/bowl/liquid_look.h"
#include "level/level.h"

namespace game {
namespace {

constexpr int kSplatChannels = 3;
constexpr float kSplatRayHeight = 100;
constexpr float kAutomaticPourTime = 0.5f;
constexpr float kLeavingTime = 1;
const engine::Vec3 kLeavingMove{5, 0, 0};

}  // namespace

void IngredientBowl::Describe(engine::Schema<IngredientBowl>& schema) {
    schema.Field("mixType", &IngredientBowl::mixType);
    schema.Field("bowlRadius", &IngredientBowl::bowlRadius);
    schema.Field("bowlLiftRadius", &IngredientBowl::bowlLiftRadius);
    schema.Field("bowlLiftHeight", &IngredientBowl::bowlLiftHeight);
    schema.Field("bowlLiftCurve", &IngredientBowl::bowlLiftCurve);
    schema.Field("liquidMr", &IngredientBowl::liquidMr);
    schema.Field("maxLiquidY", &IngredientBowl::maxLiquidY);
    schema.Field("useViscocity", &IngredientBowl::useViscocity);
    schema.Field("stirFXSolid", &IngredientBowl::stirFXSolid);
    schema.Field("stirFXLiquid", &IngredientBowl::stirFXLiquid);
    schema.Field("stirFXOld", &IngredientBowl::stirFXOld);
    schema.Field("stirFXPos", &IngredientBowl::stirFXPos);
    schema.Field("pourRenderer", &IngredientBowl::pourRenderer);
    schema.Field("pourAnim", &IngredientBowl::pourAnim);
    schema.Field("pourMaxDistance", &IngredientBowl::pourMaxDistance);
}

void IngredientBowl::OnCreated() {
    anim = object().GetComponent<engine::Animator>();
    // A bowl may have no liquid surface, and then there is nothing to stamp on.
    if (liquidMr) splatMapper.Init(liquidMr->OwnMaterial(), nullptr);
}

void IngredientBowl::OnEnabled() {
    Level::OnStartedMixing().Subscribe(this, &IngredientBowl::StartedMixing);
    Level::OnMixingProgress().Subscribe(this, &IngredientBowl::MixingProgress);
    Level::OnMixingComplete().Subscribe(this, &IngredientBowl::CompletedMixing);
}

// Undoes each subscription of OnEnabled, so that enabling the bowl again does not leave it
// subscribed twice.
void IngredientBowl::OnDisabled() {
    Level::OnStartedMixing().Unsubscribe(this);
    Level::OnMixingProgress().Unsubscribe(this);
    Level::OnMixingComplete().Unsubscribe(this);
}

// Lists the piece with its present scale, but leaves its parent alone; that is for FastenPieces.
void IngredientBowl::DroppedIngredientMaterial(IngredientMaterial& newMat) {
    matInBowl.push_back({newMat, newMat.transform().LocalScale()});
}

void IngredientBowl::AddIngredientMaterial(IngredientMaterial& ingredientMat) {
    ingredientMat.object().SetParent(object());
}

void IngredientBowl::FastenPieces() {
    // Pieces may have been destroyed since they were dropped, and the loop below dereferences each
    // one.
    std::erase_if(matInBowl, [](const Piece& piece) { return !piece.material; });
    for (const Piece& piece : matInBowl) {
        piece.material->ForceParent();
        // Only pieces that ForceParent has not already put directly under this bowl are moved.
        if (piece.material->object().Parent().Get() != &object()) AddIngredientMaterial(*piece.material);
    }
}

void IngredientBowl::ClearMatInBowl() {
    // The list is emptied before the first piece is switched off, so nothing that this sets off
    // can change the list being walked. The pieces are hidden, not destroyed.
    for (const Piece& piece : std::exchange(matInBowl, {})) {
        if (piece.material) piece.material->object().SetActive(false);
    }
}

void IngredientBowl::SplatContent() {
    SplatPieces(ListExtension::Map(matInBowl, &Piece::material));
}

void IngredientBowl::SplatObject(const engine::Object& piece) {
    SplatPieces({piece.GetComponent<IngredientMaterial>()});
}

// Works in two passes: first it finds where each piece lies over the liquid, then it stamps
// channel by channel. Pieces of channels 2, 0 and 1 are thus stamped as 0, 1, 2, whatever their
// order in the list, so higher channels come on top. A channel outside 0 to 2 is not stamped.
void IngredientBowl::SplatPieces(const std::vector<engine::Ref<IngredientMaterial>>& pieces) {
    std::vector<SplatData> splats;
    for (const engine::Ref<IngredientMaterial>& piece : pieces) {
        if (!piece) continue;
        const engine::Vec3 position = piece->transform().Position();
        // Starts from a fixed world height above the piece, so the piece's own height does not
        // matter. The layer mask keeps the ray from stopping at the pieces or the bowl, unless
        // they are on the liquid's layer.
        const engine::Ray down{{position.x, kSplatRayHeight, position.z}, -engine::kUp};
        if (const auto hit = engine::physics::Raycast(down, engine::physics::kFar, engine::LayerMask::Of({"Liquid"}))) {
            splats.push_back({{hit->textureCoordinate, 0}, piece->size, piece->channelFill});
        }
    }

    for (int channel = 0; channel < kSplatChannels; ++channel) {
        for (const SplatData& splat : splats) {
            if (splat.channel != channel) continue;
            splatMapper.SplatAtCoordinate(splat.uvPoint, GetSplatmapColor(channel), splat.size);
        }
    }
}

engine::Routine IngredientBowl::DelaySplat(int id) {
    constexpr float kDelay = 0.4f;
    constexpr float kSize = 3;
    co_await engine::Seconds(kDelay);
    // The middle of the liquid, in texture coordinates.
    splatMapper.SplatAtCoordinate({0.5f, 0.5f}, GetSplatmapColor(id), kSize);
}

// Channel 0 is red, 1 is green, and any other number gives blue.
engine::Color IngredientBowl::GetSplatmapColor(int colorIdx) {
    return engine::Color::Hex(colorIdx == 0 ? 0xFF0000 : (colorIdx == 1 ? 0x00FF00 : 0x0000FF));
}

void IngredientBowl::PrepFillContainer() {
    anim->Play("PrepFillContainer");
}

// Can be called once per frame with a growing `f`. Both animations get the same value, which keeps
// the stream in step with the bowl.
void IngredientBowl::SetFillContainerProgress(float f) {
    // The shared material is assigned on the first call only, and before OwnMaterial is asked for,
    // since the writes below are meant for this renderer's own one.
    if (!std::exchange(hasPourMaterial, true)) {
        pourRenderer->SetMaterial(ColorStyles::Instance().ingredientContentMaterial);
    }
    engine::Material& stream = *pourRenderer->OwnMaterial();
    // What the mix has become is the look the stream begins with.
    kBaseLook.Write(stream, kResultLook.Read(Liquid()));
    stream.SetColor(kSparkleColor, Liquid().GetColor(kSparkleColor));

    const engine::Object& streamRoot = pourAnim ? pourAnim->object() : pourRenderer->object();
    if (streamRoot.ChildCount() > 0) streamRoot.Child(0).SetActive(true);
    // Hides the surface only; its material is still read on the next call.
    liquidMr->object().SetActive(false);
    anim->Play("FillContainer", f, 0);
    if (pourAnim) pourAnim->Play("Pour", f, 0);
}

void IngredientBowl::FillContainer() {
    RoutineHelper::For(this).Lerp(kAutomaticPourTime, [this](float t) { SetFillContainerProgress(t); });
}

void IngredientBowl::FinishFillOver() {
    anim->Play("FillContainerFinish");
    object().SetParent(GameManager::CurrentLevel()->object());
    // The start is read once, after the change of parent, and each position is worked out from it:
    // at t = 0.5 the bowl is 2.5 units along x, however many frames have passed.
    RoutineHelper::For(this).Lerp(kLeavingTime, [this, from = transform().Position()](float t) {
        transform().SetPosition(from + kLeavingMove * t);
    });
}

}  // namespace game
