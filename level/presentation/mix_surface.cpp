/*
 * Keeps the state of the liquid in the bowl and hands it to the material that draws it.
 * Ingredients report their arrival through Receive, pieces and pours mark places on the surface,
 * and mixing events set the wanted turn and blend. OnLateFrame eases the shown values towards
 * those: it first checks for a new ingredient group, then raises the liquid, limits it to what the
 * tilted bowl holds, and writes the result to the material. Others reach it through Current, which
 * finds it under the current level's bowl.
 */
#include "level/presentation/mix_surface.h"

#include <string>

#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {
namespace {

// Each is the share of what is left that is covered per second.
constexpr float kSpreadRate = 5;
constexpr float kRiseRate = 6;
constexpr float kBlendRate = 7;
constexpr float kTurnRate = 6;
constexpr float kCalmRate = 4;

constexpr float kBlendedAt = 0.8f;      ///< Of the mixing: the next group comes in the frame in which it ends.
constexpr float kTurnsPerStir = 0.75f;  ///< As the bowl turns its pieces.
constexpr float kTurnsPerTap = 0.07f;
constexpr float kFullChurnLag = 0.08f;  ///< Turns.
constexpr float kRippleRest = 0.3f;     ///< Seconds in which a ripple is not replaced.
constexpr float kSluggishness = 0.6f;   ///< The share of a tilt that the mix follows.
constexpr float kSteepestUp = 0.2f;

}  // namespace

void MixSurface::Describe(engine::Schema<MixSurface>& schema) {
    schema.Field("raft", &MixSurface::raft);
    schema.Field("twinkles", &MixSurface::twinkles);
    schema.Field("fullDepth", &MixSurface::fullDepth);
    schema.Field("rimHeight", &MixSurface::rimHeight);
    schema.Field("radius", &MixSurface::radius);
}

// Looked up on each call, so it follows a bowl that has been replaced. Empty when there is no
// level or no bowl.
engine::Ref<MixSurface> MixSurface::Current() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    if (!level || !level->bowl) return {};
    return level->bowl->object().GetComponentInChildren<MixSurface>();
}

// The share is the total so far and replaces the last one, so repeated calls do not add up. Colour
// indices past the last slot share that slot.
void MixSurface::Receive(const Ingredient& ingredient, float share) {
    latestSlot = std::min(ingredient.SplatMapColorIdx(), kSlots - 1);
    received[latestSlot] = engine::Clamp01(share);
}

void MixSurface::Ripple(const engine::Vec3& point) {
    if (rippleAge < kRippleRest) return;
    rippleCenter = OnDisc(point);
    rippleAge = 0;
}

void MixSurface::PourOnto(const engine::Vec3& point) {
    inflowCenter = OnDisc(point);
    isPouredOnto = true;
}

float MixSurface::WorldHeight() const {
    // Spill can push the depth below zero in a steep tilt; the surface is then taken to be at the
    // bottom.
    return transform().ToWorld(engine::kUp * std::max(depth, 0.0f)).y;
}

engine::Color MixSurface::FreshColor() const {
    // Slots count from 0 and the material's colours from 1, so slot 0 reads _IngredientColor1.
    const engine::Color latest = Liquid().GetColor("_IngredientColor" + std::to_string(latestSlot + 1));
    return engine::Lerp(latest, Liquid().GetColor("_ResultColor"), blend).WithAlpha(1);
}

void MixSurface::OnCreated() {
    bowl = object().GetComponentInParents<IngredientBowl>();
    Level::OnMixingComplete().Subscribe(this, [this] { twinkles->Play(); });
    Level::OnMixingProgress().Subscribe(this, [this](float amount, float progress) {
        const bool isTapped = bowl->mixType == IngredientBowl::MixType::Tap;
        // The amount is a running total, so only its growth since the last event adds to the turn.
        wantedTurn += (amount - stirred) * (isTapped ? kTurnsPerTap : kTurnsPerStir);
        stirred = amount;
        // A progress of 0.4 asks for half the blend, and 0.8 or more for all of it.
        wantedBlend = engine::Clamp01(progress / kBlendedAt);
        if (isTapped) Ripple(transform().Position());
    });
}

void MixSurface::OnLateFrame() {
    const float step = engine::time::FrameTime();
    WatchGroup();
    Rise(step);
    Spill();

    blend = engine::Lerp(blend, wantedBlend, kBlendRate * step);
    // Holds the highest blend reached and does not fall when a new group resets the blend.
    // WatchGroup reads it to tell whether anything has been mixed before.
    swirl = std::max(swirl, blend);
    turn = engine::Lerp(turn, wantedTurn, kTurnRate * step);
    // The churn measures how far the shown turn lags behind the wanted one: 0.04 turns behind asks
    // for one half.
    churn = engine::Lerp(churn, engine::Clamp01((wantedTurn - turn) / kFullChurnLag), kCalmRate * step);
    rippleAge += step;
    inflow = engine::Lerp(inflow, isPouredOnto ? 1.0f : 0.0f, kCalmRate * step);
    // PourOnto has to be called again before the next update, or the inflow begins to die away.
    isPouredOnto = false;
    Show();
}

engine::Material& MixSurface::Liquid() const {
    return *bowl->liquidMr->OwnMaterial();
}

engine::Vec2 MixSurface::OnDisc(const engine::Vec3& point) const {
    const engine::Vec3 local = transform().ToLocal(point);
    // The centre is 0 and the edge of the disc has length 1, whatever the radius.
    return engine::Vec2(local.x, local.z) / radius;
}

void MixSurface::WatchGroup() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    if (!level || level->currentIngredients.empty()) return;

    const engine::Ref<Ingredient> leader = level->currentIngredients.front();
    // A group is known by its first ingredient, so a change there starts the next group.
    if (leader && leader != groupLeader) {
        groupLeader = leader;
        groupSize = std::min(static_cast<int>(level->currentIngredients.size()), kSlots);
        // The new group rises from the level that the last one was heading for.
        levelBefore = levelAfter;
        levelAfter = level->currentIngredientGroupSetting().liquidLevel;
        received = spread = {};
        latestSlot = 0;
        wantedBlend = blend = stirred = 0;
        // Has to come before the next line overwrites the accent. If nothing has been mixed yet
        // there is no earlier accent, so both start out the same.
        oldAccent = swirl > 0 ? accent : Liquid().GetColor("_SparkleColor");
        accent = Liquid().GetColor("_SparkleColor");
    }
    // A shaken bottle raises the bowl's level before its first drop has landed.
    if (!level->touchedIngredient || !level->touchedIngredient->IsShaking()) toolLevel = bowl->LiquidLevel();
    if (Level::levelState() == LevelState::Container) wantedBlend = 1;  // What is poured is the result, mixed or not.
}

void MixSurface::Rise(float step) {
    spread = engine::Lerp(spread, received, kSpreadRate * step);
    // Once some has spilled the depth can only fall, as Spill lowers it further in a steeper tilt.
    if (hasSpilled) return;
    // The mean over the group: with two ingredients and one fully spread, the level is halfway
    // between the old and the new.
    const float arrived = (spread.x + spread.y + spread.z) / static_cast<float>(groupSize);
    const float level = std::max(engine::Lerp(levelBefore, levelAfter, arrived), toolLevel);
    depth = engine::Lerp(depth, level * fullDepth, kRiseRate * step);
    raft->transform().SetLocalPosition(engine::kUp * depth);
}

void MixSurface::Spill() {
    const engine::Vec3 up = engine::Inverse(transform().Rotation()) * engine::kUp;
    // The slope of a level surface as seen from the tilted bowl, reduced to the share that the mix
    // follows. The floor on up.y keeps it finite when the bowl lies on its side.
    const engine::Vec2 slope = engine::Vec2(up.x, up.z) * (-kSluggishness / std::max(up.y, kSteepestUp));
    // The mix stands highest at the edge, so its middle must stay that much below the rim: a slope
    // of 0.5 over a radius of 2 takes 1 off the rim height.
    const float mostDepth = rimHeight - engine::Length(slope) * radius;
    if (depth > mostDepth) {
        depth = mostDepth;
        hasSpilled = true;
    }
    Liquid().SetVector("_Plane", {slope, depth, rimHeight});
}

void MixSurface::Show() {
    engine::Material& liquid = Liquid();
    liquid.SetVector("_Spread", {spread, 0});
    // Only the fraction of a turn is sent, so the angle stays within one circle however long the
    // stirring goes on.
    liquid.SetVector("_Motion", {blend, swirl, -engine::kTau * engine::Repeat(turn, 1), churn});
    liquid.SetVector("_Ripple", {rippleCenter, rippleAge, 0});
    liquid.SetVector("_Inflow", {inflowCenter, inflow, 0});
    liquid.SetColor("_OldSparkleColor", oldAccent);

    const engine::Ref<engine::Renderer> renderer = object().GetComponent<engine::Renderer>();
    renderer->SetMaterial(bowl->liquidMr->SharedMaterial());
}

}  // namespace game
