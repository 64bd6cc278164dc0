/*
 * Runs the press and greying effects of a control and hands them down through Inherited. OnFrame
 * moves squash and greyness towards what the flags ask for, and Affect turns them into a matrix
 * and a grey level without changing either.
 */
#include "engine/gui/control.h"

#include "engine/assets/describe.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kStiffness = 900;  ///< Per second squared.
// Both dampings lie below the 60 (twice the root of 900) at which a spring stops overshooting, so
// release, at 15, swings far more than a press.
constexpr float kPressedDamping = 40;
constexpr float kReleasedDamping = 15;
constexpr float kAtRest = 0.005f;
constexpr float kGreyingTime = 0.12f;
/// A pressed control gives more in height than in width.
const Vec2 kSquashShape{0.75f, 1.25f};

}  // namespace

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable);
    schema.Field("greysOut", &Control::greysOut);
    schema.Field("pressDepth", &Control::pressDepth);
}

void Control::Affect(Inherited& inherited) const {
    // The greater one wins, so a greyed control inside a greyed parent is no greyer.
    inherited.greyness = std::max(inherited.greyness, greyness.value_or(DueGreyness()));
    // Leaves nudge exactly as it was, which CanvasPainter needs to recognise a graphic that covers
    // the screen.
    if (squash == 0) return;
    const Vec3 scale{1.0f - kSquashShape * (pressDepth * squash), 1};
    const Vec3 center{rectTransform().ScreenRect().Center(), 0};
    // The shift keeps the centre in place. With a depth of 0.08 and full squash the scale is 0.94
    // by 0.9; a centre at x = 100 moves to 94 and is shifted back by 6.
    inherited.nudge *= Compose(center - center * scale, {}, scale);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    squash = 1;  // The quickest tap bounces too.
    Activate();
}

void Control::OnDisabled() {
    // A control hidden in mid-press would otherwise come back squashed.
    isPressed = false;
    squash = squashSpeed = 0;
    greyness.reset();
}

void Control::OnFrame() {
    constexpr float kStep = time::kRealFrameTime;
    // A full change takes kGreyingTime. On the first frame start and goal are equal, so nothing
    // fades.
    greyness = MoveTowards(greyness.value_or(DueGreyness()), DueGreyness(), kStep / kGreyingTime);

    const bool isDown = isPressed && interactable;
    const float damping = isDown ? kPressedDamping : kReleasedDamping;
    squashSpeed += (kStiffness * ((isDown ? 1 : 0) - squash) - damping * squashSpeed) * kStep;
    // Uses the speed just updated; with the old one the spring would gain energy at each step.
    squash += squashSpeed * kStep;
    if (std::abs(squash) + std::abs(squashSpeed * kStep) < kAtRest) squash = squashSpeed = 0;
}

}  // namespace engine
