#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

/// Liquid that falls from its parent into the bowl or, once the bowl is being emptied, into the container. Its front
/// falls when the flow starts and its end when the flow stops.
class PourStream : public engine::Component {
public:
    static void Describe(engine::Schema<PourStream>& schema);

private:
    void OnLateFrame() override;

    float SurfaceHeight() const;
    void Fall();
    void Land(const engine::Vec3& point, bool isLanding) const;

    engine::Ref<engine::Renderer> look;  ///< Its material says what is poured.
    engine::Ref<engine::ParticleSystem> splash;
    engine::Ref<engine::ParticleSystem> drips;  ///< If set, it flows while this emits, and in this one's colour.
    bool isFlowing = false;
    bool fillsContainer = false;
    float fixedSurface = -1;  ///< If not negative, the height at which it ends in something else.
    float radius = 0.1f;
    engine::Vec3 drift;  ///< How far it is thrown sideways by the time it has fallen one unit.

    bool wasFlowing = false;
    engine::Vec3 source;
    float frontAge = 0;  ///< Seconds of falling, like `endAge`.
    float endAge = 0;
};

}  // namespace game
