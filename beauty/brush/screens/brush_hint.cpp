/*
 * Shows a hint after the armed brush has been left alone for a while. A countdown runs only while
 * the brush is armed, and painting refills it, which makes the hint fade out again.
 */
#include "beauty/brush/screens/brush_hint.h"

#include "beauty/brush/apply_makeup.h"
#include "engine/gui/canvas_group.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

// Seconds.
constexpr float kFirstPatience = 1.3f;  ///< Until the camera has come.
constexpr float kLaterPatience = 2;
constexpr float kFadeTime = 0.2f;

}  // namespace

void BrushHint::OnEnabled() {
    patience = kFirstPatience;
    object().GetComponent<engine::CanvasGroup>()->SetAlpha(0);
}

void BrushHint::OnFrame() {
    const engine::Ref<ApplyMakeup> brush = ApplyMakeup::Current();
    const bool isArmed = brush && brush->IsArmed();
    const float step = engine::time::FrameTime();
    // Disarming pauses the countdown where it stands and does not reset it.
    if (isArmed) patience = brush->IsPainting() ? kLaterPatience : patience - step;

    engine::CanvasGroup& group = *object().GetComponent<engine::CanvasGroup>();
    const bool shows = isArmed && patience <= 0;
    // A full fade takes 0.2 seconds: a frame of 0.02 seconds moves the alpha by 0.1.
    group.SetAlpha(group.Alpha() + (shows ? step : -step) / kFadeTime);
}

}  // namespace game
