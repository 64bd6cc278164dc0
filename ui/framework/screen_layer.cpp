/*
 * Switches the screens of one layer so that opening one hides the others, skipping empty entries
 * in the list.
 */
#include "ui/framework/screen_layer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace game {

// Case does not matter, and the first match wins, shown or hidden.
engine::Ref<engine::Object> ScreenLayer::Find(std::string_view name) const {
    for (const engine::Ref<engine::Object>& screen : screens) {
        if (screen && engine::EqualsIgnoreCase(screen->Name(), name)) return screen;
    }
    return {};
}

void ScreenLayer::Open(std::string_view name, std::string_view noun) const {
    // Comes before the search, so an unknown name leaves the whole layer hidden as well as logging
    // an error.
    HideAll();
    if (const engine::Ref<engine::Object> screen = Find(name)) {
        HideAll();  // A screen may have opened another as it was hidden.
        screen->SetActive(true);
    } else {
        engine::log::Error("No {} with name: {}", noun, name);
    }
}

void ScreenLayer::HideAll() const {
    for (const engine::Ref<engine::Object>& screen : screens) {
        if (screen) screen->SetActive(false);
    }
}

bool ScreenLayer::IsAnyShown() const {
    return std::ranges::any_of(screens, [](const auto& screen) { return screen && screen->IsActive(); });
}

}  // namespace game
