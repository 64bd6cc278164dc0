#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/button.h"

/// What a person in front of the screen can tell. Nothing here changes the game.
namespace playtest::sight {

bool IsOnScreen(engine::Vec2 point);
engine::Vec2 ScreenPoint(const engine::Vec3& worldPoint);
/// Where a press would reach that point of the scene: nothing if it is out of frame, or behind the interface.
std::optional<engine::Vec2> Reach(const engine::Vec3& worldPoint);

engine::Vec2 Center(const engine::Button& button);
/// Visible, enabled, on the screen and with nothing in its way.
bool CanPress(const engine::Button& button);
/// All that can be pressed, or those of them at or below `root`.
std::vector<engine::Ref<engine::Button>> Buttons(engine::Ref<engine::Object> root = {});
/// Whether that is what the button says it does.
bool Does(const engine::Button& button, std::string_view operation);

/// The panel, popup and overlay that are shown, from the bottom up, by the names of their enumerators.
std::vector<std::string> ShownScreens();
/// The uppermost of them.
engine::Ref<engine::Object> TopScreen();

}  // namespace playtest::sight
