#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine {
class Button;
struct Sprite;
}  // namespace engine

namespace game {

/// The usual continuation of a screen that has closed.
void OpenMainPanel();

/// Makes `onClick` all that the button does.
void SetOnlyListener(engine::Button& button, engine::Action onClick);

/// The amount behind a coin and a currency sign.
std::string CoinsText(int amount);

/// A name that is not in the catalogue gives its first ingredient's.
std::shared_ptr<engine::Sprite> IngredientIcon(std::string_view ingredientName);

}  // namespace game
