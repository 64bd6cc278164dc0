#pragma once

#include <string_view>

#include "ui/framework/clone_list.h"

namespace engine {
class Picture;
}

namespace game {

class Level;

class IgredientIconElement : public engine::Component {
public:
    static void Describe(engine::Schema<IgredientIconElement>& schema);

    void Setup(std::string_view ingredientName);

private:
    engine::Ref<engine::Picture> image;
};

/// A request card's row of icons.
class IngredientIcons : public CloneList<IgredientIconElement> {
public:
    /// One for each of the level's ingredients that is not the player's to choose.
    void Show(const Level& level, const IgredientIconElement& iconTemplate);
};

}  // namespace game
