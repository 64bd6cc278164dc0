/*
 * Turns finger movement into wear on an ingredient that lies on the grater. It stays idle until
 * the station sets `startGrating`; from then on each frame handles press, lift and rubbing in that
 * order and then tests for the end. Rubbing moves the ingredient, adds to `holder` and passes the
 * result on to the material, the grater, the sound and the haptics. When enough is worn off,
 * `ongratingComplete` gives control back to the station, once.
 */
#include "level/stations/grating/grating.h"

#include "core/framework/feedback/collision_fx.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities/random_points.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/game/audio/sound_manager.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kWearPerHeight = 2;  ///< For a screen's height of rubbing, at a grate speed of 1.
constexpr float kLeanPerUnit = 4;    ///< Degrees.
constexpr float kReach = 999;

// How the ingredient catches on the teeth, in x and z.
const Vec2 kJitterPerDrag{20, 10};
const Vec2 kJitterShare{0.4f, 0.3f};
constexpr float kMostJitter = 0.5f;

// The sound follows a speed that dies away.
constexpr float kVelocityGain = 5;
// Counted in frames, not seconds: a speed of 0.03 falls below the audible 0.003 after 22 still
// frames.
constexpr float kVelocityKept = 0.9f;  ///< Each frame.
constexpr float kAudibleVelocity = 0.003f;

// Scaled by the finger's movement, so a still finger shakes nothing. The clamp comes before the
// share, which limits the shift to 0.5 * 0.4 = 0.2 in x and 0.5 * 0.3 = 0.15 in z.
Vec3 Jitter() {
    const Vec2 bump =
        RandomPointInUnitCircle() * kJitterPerDrag * engine::Length(InputManager::GetDeltaViewPortInput());
    const Vec2 jitter = glm::clamp(bump, -kMostJitter, kMostJitter) * kJitterShare;
    return {jitter.x, 0, jitter.y};
}

}  // namespace

void Grating::Describe(engine::Schema<Grating>& schema) {
    schema.Field("levelStop", &Grating::levelStop);
    schema.Field("hapticSpacing", &Grating::hapticSpacing);
}

void Grating::OnCreated() {
    const engine::Ref<Level> level = object().GetComponentInParents<Level>();
    if (!level) return;
    grater = level->gratingController;
    gratMat = grater->grateMaterial;
    gratMat->SetFloat("_Level", std::min(holder, levelStop));
}

void Grating::SetParticlesColor() const {
    gratPs->startColor = gratMat->GetColor("_ParticleColor");
}

// A miss overwrites `hit` with a default vector, so read it only when the result is true.
bool Grating::GratingRay(Vec3& hit) {
    const auto found = engine::physics::Raycast(station::PointerRay(), kReach, engine::LayerMask::Of({"Cut"}));
    hit = found ? found->point : Vec3();
    return found.has_value();
}

float Grating::Fill() const {
    return engine::Clamp01(holder / levelStop) + engine::Clamp01(overshootGrating);
}

void Grating::OnFrame() {
    if (!startGrating || !station::TakesInput()) return;

    SetParticlesColor();
    // Press comes before Rub so that the first frame already has its offset, and Release before it
    // so that the frame of a lift adds no wear.
    if (engine::input::PointerWentDown()) Press();
    if (isGrating && !engine::input::PointerIsHeld()) Release();
    if (isGrating) Rub();
    FinishIfDone();
    velocityMove *= kVelocityKept;
}

void Grating::Press() {
    if (!std::exchange(notBlinking, true)) CollisionFx::StopBlink(object());
    // Kept for the whole drag, so the ingredient does not jump to the finger when it is touched
    // off centre.
    inputOffset =
        Vec2(engine::Camera::Main()->WorldToScreen(transform().Position())) - engine::input::PointerPosition();
    isGrating = true;
}

void Grating::Release() {
    // A lift past the mark is judged once, as the grating ends.
    if (station::IsGamified() && holder < levelStop) UI_Ingame::Panel().FeedbackBlenderFill(Fill());
    isGrating = false;
    grateAudio.StopSound();
}

void Grating::Rub() {
    // A finger that has only just come down has not rubbed, wherever the last one lifted.
    const Vec2 moved = engine::input::PointerWentDown() ? Vec2() : glm::abs(engine::input::PointerDelta());
    // Both axes count, in either direction. Dividing by the height makes wear independent of
    // resolution: 100 pixels on a screen 1000 high, at a grate speed of 1, give 2 * 100 / 1000 =
    // 0.2.
    const float speed = grateSpeed * kWearPerHeight * (moved.x + moved.y) / float(engine::screen::Height());
    velocityMove += speed * kVelocityGain;

    // FollowFinger moves the ingredient as well as returning the share, so call it once a frame.
    // `velocityMove` took the full speed above, so rubbing against an edge is still heard.
    const float wear = speed * FollowFinger();
    holder += wear;
    // The step that crosses the mark counts whole: with a stop of 0.8, going from 0.75 to 0.85
    // adds 0.1 here.
    if (holder >= levelStop) overshootGrating += wear;
    progress = engine::Clamp01(holder / levelStop);
    Show();
}

float Grating::FollowFinger() const {
    const engine::Ray ray = engine::Camera::Main()->ScreenRay(engine::input::PointerPosition() + inputOffset);
    Vec3 hit;
    if (!RayCastUtil::YPlaneRaycast(ray, hit, grater->graterRb->transform().Position().y)) return 0;

    const Vec3 from = transform().Position();
    const Vec3 wanted = hit + Jitter();
    const Vec3 to = grater->OnGrater(wanted);
    transform().SetPositionAndRotation(to, engine::FromEuler({0, 0, kLeanPerUnit * to.x + transform().Rotation().z}));

    // Pushing from x = 1.5 towards 2.5 stops at the limit of 1.7, so only 0.2 of the wear counts.
    // The test avoids dividing by zero when nothing moves.
    const float wantedLength = engine::Distance(from, wanted);
    return wantedLength > 0 ? engine::Distance(from, to) / wantedLength : 0;
}

void Grating::Show() {
    if (station::IsGamified()) UI_Ingame::Panel().SetBlenderFill(Fill());
    gratMat->SetFloat("_Level", std::min(holder, levelStop));
    grater->ShowProgress(progress);

    if (!grateAudio) grateAudio = SoundManager::PlayLooping(SoundNames::Grating_Short);
    grateAudio.SetVolume(velocityMove >= kAudibleVelocity ? 1 : 0);

    // Needs new progress as well as the pause, so the pulses end once progress stands at 1, even
    // if the rubbing goes on.
    if (engine::time::Now() - lastHapticTime > hapticSpacing && progress > hapticProgress) {
        hapticProgress = progress;
        lastHapticTime = engine::time::Now();
        HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
    }
}

void Grating::FinishIfDone() {
    if (holder < levelStop) return;
    if (station::IsGamified()) {
        // In a gamified level the player may rub on past the mark, until the finger lifts or the
        // overshoot reaches 1. Other levels end at the mark, finger down or not.
        if (isGrating && overshootGrating < 1) return;
        if (isGrating) engine::log::Write(engine::log::Level::Error, "Holding ");
        UI_Ingame::Panel().FeedbackBlenderFill(Fill());
        UI_Ingame::Panel().ToggleBlenderFill(false);
        if (!isGrating) engine::log::Write(engine::log::Level::Error, "Released ");
    }
    GratingComplete();
}

void Grating::GratingComplete() {
    gratPs->Stop();
    if (isComplete) return;

    hapticProgress = 0;
    grateAudio.StopSound();
    // Set before the event is raised, so a listener that calls in here again returns early.
    isComplete = true;
    startGrating = false;
    ongratingComplete.Raise();
}

}  // namespace game
