#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class Ingredient;
class IngredientBowl;

/// The mix that the player sees. The bowl's own liquid moves in jumps and hides for the pour; this draws the same
/// material, and adds what takes time: rising, spreading, turning, rippling, running out. It sits on the bowl's floor.
class MixSurface : public engine::Component {
public:
    static void Describe(engine::Schema<MixSurface>& schema);

    /// That of the level being played, if there is one.
    static engine::Ref<MixSurface> Current();

    /// `share` of the ingredient, 0..1, has now reached the bowl.
    void Receive(const Ingredient& ingredient, float share);
    /// Sends rings out from a point of the world.
    void Ripple(const engine::Vec3& point);
    /// The same for as long as it is called in every frame.
    void PourOnto(const engine::Vec3& point);

    float WorldHeight() const;
    /// How far the group has been mixed into its result, 0..1.
    float Blend() const { return blend; }
    /// That of the latest ingredient, turning into the result as it is mixed.
    engine::Color FreshColor() const;

private:
    static constexpr int kSlots = 3;

    void OnCreated() override;
    void OnLateFrame() override;

    engine::Material& Liquid() const;
    engine::Vec2 OnDisc(const engine::Vec3& point) const;
    void WatchGroup();
    void Rise(float step);
    void Spill();
    void Show();

    engine::Ref<engine::Object> raft;              ///< A collider that is kept at the surface, for pieces to land on.
    engine::Ref<engine::ParticleSystem> twinkles;  ///< For each group that has been mixed.
    float fullDepth = 1;
    float rimHeight = 1;  ///< Over the floor.
    float radius = 1;

    engine::Ref<IngredientBowl> bowl;
    engine::Ref<Ingredient> groupLeader;
    int groupSize = 1;
    int latestSlot = 0;
    engine::Vec3 received;  ///< One share for each colour slot.
    engine::Vec3 spread;    ///< The same, as far as it shows.
    float levelBefore = 0;  ///< 0..1, like `levelAfter`: without the group and with it.
    float levelAfter = 0;
    float toolLevel = 0;  ///< The bowl's own, which tools and the microwave set.
    float depth = 0;      ///< Over the middle of the floor; negative once a tipped bowl has run dry there.
    bool hasSpilled = false;

    float wantedBlend = 0;
    float blend = 0;
    float swirl = 0;  ///< Stays once anything has been mixed.
    float stirred = 0;
    float wantedTurn = 0;  ///< In turns, like `turn`.
    float turn = 0;
    float churn = 0;
    engine::Color oldAccent;
    engine::Color accent;

    engine::Vec2 rippleCenter;
    float rippleAge = 100;
    engine::Vec2 inflowCenter;
    float inflow = 0;
    bool isPouredOnto = false;
};

}  // namespace game
