#pragma once

#include <memory>
#include <optional>

#include "engine/gui/button.h"
#include "ui/framework/clone_list.h"
#include "ui/framework/rewarded_offer.h"

namespace engine {
struct Sprite;
}

namespace game {

/// A list of things to choose from, some of them only for a rewarded view. A button's first child shows the thing;
/// its second, if it has one, is the badge of a rewarded choice.
class ChoiceButtons {
public:
    engine::Button& Add(const engine::Button& btnTemplate, engine::Action choose);
    engine::Button& Add(const engine::Button& btnTemplate, std::shared_ptr<engine::Sprite> icon,
                        std::optional<RewardedOffer> offer, engine::Action choose);
    void Clear();

    /// Lets the rewarded ones be pressed just while an advertisement can be shown. For every frame.
    void Refresh() const;

    auto begin() const { return buttons.begin(); }
    auto end() const { return buttons.end(); }

private:
    CloneList<engine::Button> buttons;
    std::vector<engine::Ref<engine::Button>> rewarded;
};

}  // namespace game
