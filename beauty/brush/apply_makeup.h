#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/splat/splat_mapper.h"
#include "core/game/audio/sound_handle.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
struct RayHit;
}  // namespace engine

namespace game {

class ApplyMakeUpCircleProgress;
struct BrushSettings;

/// The player's own brush, on the object that carries a client's "head". Once a product has armed it, dragging moves a
/// cursor over her face and paints there, until enough of the product's region is covered. See docs/brush.md.
class ApplyMakeup : public engine::Component {
public:
    enum class BrushType { lipStick, faceMask, blush, eyeShadow };

    static void Describe(engine::Schema<ApplyMakeup>& schema);
    /// That of the running level's client.
    static engine::Ref<ApplyMakeup> Current();

    // Arming (apply_makeup.cpp).
    /// Starts a blank map on whichever material the face has now.
    void OnCreated() override;
    /// Takes the name or the number of a BrushType.
    void SetBrushType(const std::string& inBrushType, const engine::Color& inColor, bool inGlitter);
    void SetBrushColor(const engine::Color& inColor, bool inGlitter);
    void SetDrawReady(bool inReady) { drawReady = inReady; }
    void ChangeTool();
    void FinishTool();

    // Painting (apply_makeup_painting.cpp).
    engine::Vec2 ObjectScreenPos() const { return objectScreenPos; }
    void SpacedOutHaptic(float spacing, UIFeedbackType feedbackType);
    void UpdateApplyMakeupProgress();
    /// How much of the region in that channel is painted. The first measurement is 0.
    float GetPixelAvg(const engine::Color& channel);
    static float GetAverageMasked(const std::vector<engine::Pixel>& colors, const std::vector<engine::Pixel>& mask,
                                  const engine::Color& whatToAverage);
    static engine::Color GetColorFromBrushType(BrushType bt);

    // The sound (apply_makeup_sound.cpp).
    void PlaySmearSound();
    void StopSmearSound(bool force);
    engine::Routine ChangeSmearPitch(float delay);

    // For what shows it.
    bool IsArmed() const { return drawReady; }
    /// On the skin, with the hold complete.
    bool IsPainting() const { return isPainting; }
    /// The point under the cursor, which the tool is on its way to.
    const engine::Vec3& Aim() const { return aim; }
    const engine::Color& BrushColor() const { return brushColor; }
    bool Glitters() const { return brushGlitter > 0; }
    float Progress() const { return currentProgress; }
    /// That of the present type.
    engine::Ref<engine::Object> Outline() const;

    static constexpr float finishApplyMakeupPercentage = 0.9f;
    static constexpr float finishApplyMakeupPercentageEyes = 0.75f;
    static constexpr float finishApplyMakeupPercentageBlush = 0.5f;
    static constexpr float lerpTime = 10;  ///< Of the tool's way to the cursor, per second.

    engine::Ref<engine::SkinnedMeshRenderer> head;
    BrushType brushType = BrushType::lipStick;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override { StopSmearSound(true); }

    engine::Material& FaceMaterial() const;
    void ReplaceToolObject();
    void ShowOutline(engine::Ref<engine::Object> shown) const;
    void SparkleOverRegion() const;

    void OnPhysicsStep() override;
    static engine::Ref<ApplyMakeUpCircleProgress> Circle();
    void CountDownHold();
    void MoveCursor();
    void GlideOffFace();
    void FollowSurface(const engine::RayHit& hit);
    void SetSmoke(bool on);

    float mult = 0;  ///< Off the face, the tool keeps -z - mult from the camera.
    engine::LayerMask mask;
    engine::Ref<engine::Object> applyToolPivot;
    engine::Ref<engine::Object> lipOutline;
    engine::Ref<engine::Object> eyeOutline;
    engine::Ref<engine::Object> cheekOutline;
    engine::Ref<engine::Object> faceOutline;
    engine::Ref<engine::ParticleSystem> donePFX;
    float delayBeforeStartApplyDuration = 1;
    SplatMapper splatMapper;

    engine::Ref<engine::SkinnedMeshRenderer> faceMr;
    engine::Ref<engine::Object> applyTool;  ///< The template.
    engine::Ref<engine::Object> currentApplyTool;
    std::shared_ptr<engine::Texture> makeupBrush;
    std::string currentBrush;  ///< The type that the tool was built for.
    engine::Color brushColor;
    float brushGlitter = 0;
    engine::Ref<engine::ParticleSystem> makeupSmoke;
    bool smokeIsOn = false;
    bool drawReady = false;

    engine::Vec2 offsetMousePostion{0.5f};  ///< The cursor, in viewport units.
    engine::Vec2 objectScreenPos;
    engine::Vec3 aim;
    engine::Vec3 lastLocation;
    bool isPainting = false;
    float delayBeforeStartApply = 0;
    double lastHapticTime = 0;

    float currentProgress = 0;
    double lastUpdateApplyMakeup = 0;
    engine::Image splatTex;
    std::vector<engine::Pixel> maskArr;

    SoundHandle smearingLoop;
    float smearBuffer = 0;  ///< Seconds until the loop stops.
    engine::RoutineHandle smearPitchRoutine;
};

}  // namespace game
