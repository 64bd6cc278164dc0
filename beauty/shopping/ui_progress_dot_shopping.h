#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Picture;
struct Sprite;
}  // namespace engine

namespace game {

/// One entry of the shopping list.
class UI_ProgressDot_Shopping : public engine::Component {
public:
    static void Describe(engine::Schema<UI_ProgressDot_Shopping>& schema);

    /// Acts only once.
    void SetStateBought();

    engine::Ref<engine::Picture> dotImage;
    std::string shoppingIngredient;
    bool found = false;

private:
    engine::Ref<engine::Picture> dotImageBG;
    std::shared_ptr<engine::Sprite> taskCompleteSprite;
};

}  // namespace game
