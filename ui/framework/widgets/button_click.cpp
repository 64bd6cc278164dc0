#include "ui/framework/widgets/button_click.h"

#include "core/game/audio/sound_manager.h"
#include "engine/gui/button.h"

namespace game {

void ButtonClick::Describe(engine::Schema<ButtonClick>& schema) {
    schema.Field("clipName", &ButtonClick::clipName);
    schema.Field("defaultClip", &ButtonClick::defaultClip);
}

void ButtonClick::OnPointerClick(const engine::PointerEvent&) {
    if (!_button) _button = object().GetComponent<engine::Button>();
    if (!_button || _button->IsInteractable()) SoundManager::PlaySound(clipName.empty() ? defaultClip : clipName);
}

}  // namespace game
