/*
 * Fits a canvas to the screen and keeps it listed with GuiSystem while enabled, fitting it before
 * it is listed.
 */
#include "engine/gui/canvas.h"

#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "engine/gui/gui_system.h"

namespace engine {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("referenceSize", &Canvas::referenceSize);
    schema.Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::PixelsPerUnit() const {
    // For a reference of 1080 x 1920, a screen of 1080 x 2400 gives ratios 1 and 1.25; the smaller
    // wins, and Size is 1080 x 2400 units. The floor of 1 keeps Size from dividing by zero.
    const Vec2 ratio = Vec2(glm::max(screen::Size(), 1)) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return Vec2(screen::Size()) / PixelsPerUnit();
}

void Canvas::FitScreen() {
    transform().SetLocalScale(Vec3(PixelsPerUnit()));
    rectTransform().Occupy(Align(Size(), Rect::FromCorners({}, screen::Size()), Vec2(0.5f)));
}

void Canvas::OnEnabled() {
    FitScreen();
    Service<GuiSystem>().Add(*this);
}

void Canvas::OnDisabled() {
    Service<GuiSystem>().Remove(*this);
}

}  // namespace engine
