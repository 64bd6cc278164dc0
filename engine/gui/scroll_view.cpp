/*
 * Moves the content along one axis by writing its Transform. While grabbed, it follows the finger
 * in OnDragged, which also measures the speed; after that OnLateFrame lets it glide, brakes it
 * beyond an end and pulls it back. Both rely on RestingRange(), worked out anew from the window
 * and the content, so a change of either's size counts at once.
 */
#include "engine/gui/scroll_view.h"

#include "engine/assets/describe.h"
#include "engine/gui/layout/layout.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kStep = time::kRealFrameTime;
constexpr float kGlideKept = 0.96f;      ///< Of its speed, each frame.
constexpr float kBrakingKept = 0.6f;     ///< The same beyond an end.
constexpr float kSpringBack = 0.18f;     ///< Of the overshoot, each frame.
constexpr float kSpeedSmoothing = 0.3f;  ///< How much one frame of a drag counts for the fling.
constexpr float kStoppingSpeed = 15;
constexpr float kSettledDistance = 0.5f;
constexpr float kLongestPull = 0.4f;  ///< Of the window.

/// Gives less and less, and never more than `limit`.
float Resist(float pull, float limit) {
    // With a limit of 100 a pull of 200 gives 50, and a longer one comes ever closer to 100.
    return limit > 0 ? pull * limit / (std::abs(pull) + 2 * limit) : 0;
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Base<ClipMask>();
    schema.Field("content", &ScrollView::content);
    schema.Field("horizontal", &ScrollView::horizontal);
}

float ScrollView::NormalizedPosition() const {
    const Range range = RestingRange();
    return InverseLerp(range.high, range.low, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
    // The range depends on the content's size, which must be up to date.
    LayOut(content->object());
    const Range range = RestingRange();
    SetOffset(Lerp(range.high, range.low, position));
    speed = 0;
}

void ScrollView::OnGrabbed() {
    isGrabbed = true;
    speed = 0;
}

void ScrollView::OnDragged(const PointerEvent& event) {
    const std::optional<Vec2> local = rectTransform().ScreenToLocal(event.position);
    if (!local) return;
    const float finger = (*local)[Axis()];
    const float limit = kLongestPull * rectTransform().Size()[Axis()];
    // Taken at the first drag event, not at the grab, so that the content does not jump by the
    // distance that the finger needed to start the drag.
    if (!grip) {
        // Caught beyond an end, it is held by the pull that would have taken it there.
        const float beyond = Overshoot(Offset());
        // The inverse of Resist: with a limit of 100, an overshoot of 50 gives back the pull of
        // 200. The minimum of 1 keeps the divisor positive when the content is at the limit or
        // past it.
        const float pull = 2 * limit * beyond / std::max(limit - std::abs(beyond), 1.0f);
        grip = Offset() - beyond + pull - finger;
    }
    const float wanted = finger + *grip;
    // Within the range it follows the finger exactly; only the part beyond an end is resisted.
    const float offset = wanted - Overshoot(wanted) + Resist(Overshoot(wanted), limit);
    // Must come before SetOffset, as it needs the offset of the frame before.
    speed = Lerp(speed, (offset - Offset()) / kStep, kSpeedSmoothing);
    SetOffset(offset);
}

void ScrollView::OnLetGo() {
    // The speed is kept: it is the fling.
    isGrabbed = false;
    grip.reset();
}

void ScrollView::OnDisabled() {
    OnLetGo();
    speed = 0;
}

void ScrollView::OnLateFrame() {
    if (isGrabbed || !IsMoving()) return;
    const float offset = Offset() + speed * kStep;
    const float overshoot = Overshoot(offset);
    speed *= overshoot == 0 ? kGlideKept : kBrakingKept;
    if (std::abs(speed) < kStoppingSpeed) speed = 0;
    // Each frame takes off 18 percent, so an overshoot of 100 becomes 82. Below half a unit all of
    // it goes, and the content lands exactly on its end.
    SetOffset(offset - overshoot * (std::abs(overshoot) < kSettledDistance ? 1 : kSpringBack));
}

float ScrollView::Offset() const {
    return content->transform().LocalPosition()[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->transform().LocalPosition();
    position[Axis()] = offset;
    content->transform().SetLocalPosition(position);
}

ScrollView::Range ScrollView::RestingRange() const {
    const Rect window = rectTransform().LocalRect();
    const Rect inside = content->LocalRect();
    // At the low offset the upper ends meet, at the high one the lower ends. A window from -50 to
    // 50 and content from -150 to 150 give -100 and 100.
    const Range range{(window.Max() - inside.Max())[Axis()], (window.Min() - inside.Min())[Axis()]};
    if (range.low <= range.high) return range;
    // For content smaller than the window the two are swapped, and the pivot chooses between them:
    // 0 rests it at the lower end, 1 at the upper.
    const float rest = Lerp(range.high, range.low, content->Pivot()[Axis()]);
    return {rest, rest};
}

float ScrollView::Overshoot(float offset) const {
    const Range range = RestingRange();
    const float overshoot = offset - Clamp(offset, range.low, range.high);
    return std::abs(overshoot) < 0.01f ? 0 : overshoot;  // Rounding must not keep it moving.
}

}  // namespace engine
