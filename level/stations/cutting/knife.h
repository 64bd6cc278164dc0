#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "level/stations/slicer/slicer.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace game {

/// Slices things along its blade, and keeps count.
class Knife : public engine::Component, public engine::ContactListener {
public:
    static constexpr std::string_view kLayer = "Cut";  ///< Of all that it can cut.

    static void Describe(engine::Schema<Knife>& schema);

    void CutObject(engine::Collider& other);
    /// Lets the two slices of the last cut fall.
    void DoCutVisually() const;
    /// Ready for another ingredient.
    void Forget();

    engine::Ref<engine::Renderer> knifeMr;
    bool flip = false;  ///< The positive slice, not the negative one, counts as the one that is being cut.
    engine::Ref<engine::RigidBody> cutObject;     ///< The positive slice of the last cut.
    engine::Ref<engine::RigidBody> cutOffObject;  ///< The negative one.
    // One entry each for every cut, including slices that have been cut again since.
    std::vector<engine::Ref<engine::Object>> cutObjects;
    std::vector<engine::Ref<engine::Object>> cutOffObjects;

private:
    void OnTriggerEnded(engine::Collider&) override { DoCutVisually(); }
    void Register(const Slicer::Slices& slices);
    void AddShadow(engine::Object& slice) const;
    void RaycastAgainstPlane(const engine::Object& cutPiece) const;
    void ParticleSplash(const engine::Vec3& position) const;

    engine::Ref<engine::Object> blade;        ///< Its forward axis is square to the cut.
    engine::Ref<engine::Object> sliceShadow;  ///< A template of radius 1.
    float _forceAppliedToCut = 3;
    bool useAsyncCutting = true;  ///< Without it, slices are neither kept nor counted.

    engine::Plane pl;  ///< The last cut, in the space of what was cut.
    engine::Ref<engine::Object> oldObject;
    bool notBlinking = false;

    // Nothing reads these.
    engine::Ref<engine::Object> _tip;
    engine::Ref<engine::Object> _base;
};

}  // namespace game
