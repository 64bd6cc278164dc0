/*
 * Works out from the scene as it stands what is visible and where a press would land. Points in
 * the world go through the main camera to the screen, and buttons are judged by their rectangle,
 * their opacity and what lies on top of them. Nothing is cached, so each answer holds only for the
 * present frame.
 */
#include "tools/playtest/sight.h"

#include "engine/device/screen.h"
#include "engine/gui/canvas_group.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "ui/framework/canvas_controller.h"

namespace playtest::sight {
namespace {

using engine::Button;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float kLeastAlpha = 0.5f;
constexpr float kSmallestButton = 0.04f;  ///< Of the screen's shorter side, which a finger's reach follows.

// Multiplies the opacity of every group up to the root: 0.8 inside a parent of 0.5 gives 0.4, too
// faint to press.
float Alpha(const Object& object) {
    const Ref<engine::CanvasGroup> group = object.GetComponent<engine::CanvasGroup>();
    return (group ? group->Alpha() : 1) * (object.Parent() ? Alpha(*object.Parent()) : 1);
}

std::vector<Ref<Object>> ShownScreenObjects() {
    const Ref<game::CanvasController> canvas = game::CanvasController::Existing();
    return canvas ? canvas->ShownScreens() : std::vector<Ref<Object>>();
}

}  // namespace

bool IsOnScreen(Vec2 point) {
    return engine::screen::SafeArea().Contains(point);
}

Vec2 ScreenPoint(const engine::Vec3& worldPoint) {
    return engine::Camera::Main()->WorldToScreen(worldPoint);
}

std::optional<Vec2> Reach(const engine::Vec3& worldPoint) {
    const engine::Vec3 point = engine::Camera::Main()->WorldToScreen(worldPoint);
    // A point behind the camera can still project to a place within the screen, hence the test of
    // z.
    if (point.z <= 0 || !IsOnScreen(point) || engine::HitTest(point)) return std::nullopt;
    return point;
}

Vec2 Center(const Button& button) {
    return button.rectTransform().ScreenRect().Center();
}

bool CanPress(const Button& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable() || Alpha(button.object()) < kLeastAlpha) return false;
    const engine::Rect rect = button.rectTransform().ScreenRect();
    const float shorterSide = static_cast<float>(std::min(engine::screen::Width(), engine::screen::Height()));
    // On a 540x960 screen the shorter side of a button must reach 0.04 * 540 = 21.6 pixels. Only
    // the center is tested for cover, and that is the point Center returns.
    return std::min(rect.width, rect.height) >= kSmallestButton * shorterSide && IsOnScreen(rect.Center()) &&
           engine::ClickTargetAt(rect.Center()).Get() == &button.object();
}

std::vector<Ref<Button>> Buttons(Ref<Object> root) {
    // A null root means the whole scene.
    std::vector<Ref<Button>> buttons =
        root ? root->GetComponentsInChildren<Button>() : engine::FindComponents<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) { return !CanPress(*button); });
    return buttons;
}

bool Does(const Button& button, std::string_view operation) {
    // One matching binding is enough, whatever else the button does.
    return std::ranges::count(button.onClick.bindings, operation, &engine::Binding::operation) > 0;
}

std::vector<std::string> ShownScreens() {
    std::vector<std::string> names;
    for (const Ref<Object>& screen : ShownScreenObjects()) names.push_back(screen->Name());
    return names;
}

Ref<Object> TopScreen() {
    std::vector<Ref<Object>> shown = ShownScreenObjects();
    // A single screen is kept even at opacity 0. ShownScreens does not leave the faded one out, so
    // its last name can differ from this result.
    if (shown.size() > 1 && Alpha(*shown.back()) == 0) shown.pop_back();  // It has made way for the one below.
    return shown.empty() ? nullptr : shown.back();
}

}  // namespace playtest::sight
