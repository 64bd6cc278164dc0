/*
 * Draws falling liquid as a span between two ages: that of its front, which grows from the start
 * of the flow, and that of its end, which waits at zero until the flow stops. Each late frame
 * turns both into distances, stops the front just under the surface, places the splash and hands
 * the span to the material. Without a current MixSurface nothing is updated, even for a stream
 * that ends elsewhere.
 */
#include "level/presentation/pour_stream.h"

#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/container/ingredient_container.h"
#include "level/level.h"
#include "level/presentation/mix_surface.h"

namespace game {
namespace {

constexpr float kStartSpeed = 2;
constexpr float kGravity = 22;
constexpr float kPlunge = 0.12f;  ///< It ends this far under the surface.

/// How far a stream of the given size has fallen.
float Fallen(float seconds, float size) {
    // Start speed plus acceleration: at size 1, 0.2 seconds give (2 + 2.2) * 0.2 = 0.84 units.
    return (kStartSpeed + 0.5f * kGravity * seconds) * seconds * size;
}

}  // namespace

void PourStream::Describe(engine::Schema<PourStream>& schema) {
    schema.Field("look", &PourStream::look);
    schema.Field("splash", &PourStream::splash);
    schema.Field("drips", &PourStream::drips);
    schema.Field("isFlowing", &PourStream::isFlowing);
    schema.Field("fillsContainer", &PourStream::fillsContainer);
    schema.Field("fixedSurface", &PourStream::fixedSurface);
    schema.Field("radius", &PourStream::radius);
    schema.Field("drift", &PourStream::drift);
}

void PourStream::OnLateFrame() {
    if (!MixSurface::Current()) return;
    if (drips) isFlowing = drips->isEmitting;
    Fall();

    // A stream under something drawn larger is larger all through: thicker, and falling as far in the same time.
    const float size = transform().Scale().x;
    // Multiplied below by the root of the drop, so the throw grows with the size: at size 4 a drop
    // of 4 gives 2 * 2 = 4 times the drift.
    const engine::Vec3 thrown = drift * std::sqrt(size);
    const float drop = std::max(source.y - SurfaceHeight(), 0.0f);
    const float front = std::min(Fallen(frontAge, size), drop + kPlunge * size);
    // Not cut off like the front, so that it overtakes the front in the end and the stream
    // disappears.
    const float end = Fallen(endAge, size);

    const engine::Ref<engine::Renderer> renderer = object().GetComponent<engine::Renderer>();
    renderer->SetEnabled(end < front);
    // Comes before the early return, which would otherwise leave the splash emitting after the
    // stream has gone.
    Land(source + thrown * std::sqrt(drop) - engine::kUp * drop, end < front && front > drop);
    if (end >= front) return;

    transform().SetPositionAndRotation(source, {});
    engine::Material& material = *renderer->OwnMaterial();
    renderer->SetMaterials({renderer->SharedMaterial()});  // A flash would draw the tube unbent.
    material.CopyValuesFrom(*look->SharedMaterial());
    // Has to follow the copy, which brings in the look's own values.
    if (drips) material.SetColor("_BaseColor", drips->startColor);
    material.SetVector("_Span", {end, front, drop, radius * size});
    material.SetVector("_Drift", {thrown, 0});
    splash->startColor = material.GetColor("_BaseColor").WithAlpha(1);
}

float PourStream::SurfaceHeight() const {
    if (fixedSurface >= 0) return fixedSurface;
    if (fillsContainer) return GameManager::CurrentLevel()->container->contentRenderer->transform().Position().y;
    return MixSurface::Current()->WorldHeight();
}

void PourStream::Fall() {
    const float step = engine::time::FrameTime();
    // A new flow resets both ages, so whatever was still falling from the last one is dropped.
    if (isFlowing && !wasFlowing) frontAge = endAge = 0;
    wasFlowing = isFlowing;

    frontAge += step;
    if (isFlowing) {
        // Followed only while flowing; the tail keeps falling from where the flow stopped.
        source = object().Parent()->transform().Position();
    } else {
        endAge += step;
    }
}

void PourStream::Land(const engine::Vec3& point, bool isLanding) const {
    splash->isEmitting = isLanding;
    if (!isLanding) return;
    splash->transform().SetPositionAndRotation(point, {});
    if (!fillsContainer && fixedSurface < 0) MixSurface::Current()->PourOnto(point);
}

}  // namespace game
