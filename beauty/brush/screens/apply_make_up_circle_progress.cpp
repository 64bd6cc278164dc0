/*
 * Moves a progress ring after the cursor and fades it in and out. SetCircleProgress, called by the
 * owner of the progress, raises the alpha while the pointer is held; OnFrame lowers it once the
 * pointer is up, clamps it and writes it to the canvas group. The two share only the alpha, so a
 * change made by one call is seen at the next frame.
 */
#include "beauty/brush/screens/apply_make_up_circle_progress.h"

#include "beauty/brush/apply_makeup.h"
#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/picture.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kFollowRate = 4;  ///< Per second.

}  // namespace

void ApplyMakeUpCircleProgress::Describe(engine::Schema<ApplyMakeUpCircleProgress>& schema) {
    schema.Field("currentCanvas", &ApplyMakeUpCircleProgress::currentCanvas);
    schema.Field("offset", &ApplyMakeUpCircleProgress::offset);
    schema.Field("fill", &ApplyMakeUpCircleProgress::fill);
    schema.Field("fadeSpeed", &ApplyMakeUpCircleProgress::fadeSpeed);
}

void ApplyMakeUpCircleProgress::OnEnabled() {
    engine::RectTransform& rect = engine::RectTransform::Of(object());
    // Remembered on the first enabling only. Later ones find the ring wherever it last followed
    // the cursor and must put it back.
    if (!startPos) startPos = rect.AnchoredPosition();
    rect.SetAnchoredPosition(*startPos);
    if (!currentCanvas) currentCanvas = object().GetComponentInParents<engine::Canvas>();
}

void ApplyMakeUpCircleProgress::OnFrame() {
    const float step = engine::time::FrameTime();
    const engine::Ref<ApplyMakeup> brush = ApplyMakeup::Current();
    if (engine::input::PointerIsHeld() && brush) {
        // Viewport units times the canvas size give canvas units from the bottom left. On a canvas
        // 1000 wide, a cursor at 0.5 with an offset of 0.1 aims the ring at 600.
        const engine::Vec2 cursor = engine::Camera::Main()->ScreenToViewport(brush->ObjectScreenPos());
        engine::RectTransform& rect = engine::RectTransform::Of(object());
        rect.SetAnchoredPosition(engine::Lerp(rect.AnchoredPosition(), (cursor + offset) * currentCanvas->Size(),
                                              engine::Clamp01(kFollowRate * step)));
    } else if (!engine::input::PointerIsHeld()) {
        // With the pointer held but no brush about, neither branch runs, and the ring keeps its
        // place and alpha.
        alpha -= step * fadeSpeed;
    }
    // The other methods change the alpha without a limit. Clamping before it is shown also keeps a
    // long hold from storing up alpha that would delay the fade.
    alpha = engine::Clamp01(alpha);
    object().GetComponent<engine::CanvasGroup>()->SetAlpha(alpha);
}

// Adds one physics step's worth of alpha per call, so the fade-in keeps to fadeSpeed only if this
// is called once per physics step. Full progress adds none.
void ApplyMakeUpCircleProgress::SetCircleProgress(float progress) {
    fill->SetFillAmount(progress);
    // With the finger up, this would undo the fade for as long as the brush keeps emptying the ring.
    if (progress < 1 && engine::input::PointerIsHeld()) alpha += engine::time::kPhysicsStepTime * fadeSpeed;
}

// The alpha must be cleared last, because setting a progress of 0 under a held pointer raises it.
void ApplyMakeUpCircleProgress::Empty() {
    SetCircleProgress(0);
    SetAlpha(0);
}

}  // namespace game
