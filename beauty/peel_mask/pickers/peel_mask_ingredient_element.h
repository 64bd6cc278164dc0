#pragma once

#include "engine/scene/component.h"

namespace engine {
class Picture;
}

namespace game {

class PeelingMaskController;
class PeelMaskIngredient;
struct RewardedOffer;

/// One button of a peel-mask list. Its list's template says which of the two clicks it makes.
class PeelMaskIngredientElement : public engine::Component {
public:
    static void Describe(engine::Schema<PeelMaskIngredientElement>& schema);

    void Show(const PeelMaskIngredient& entry, int index);
    void ClickedIngredient();
    void ClickedSprinkle();

private:
    void OnFrame() override;

    void Choose(const RewardedOffer& offer, void (PeelingMaskController::*select)(int));

    engine::Ref<engine::Picture> sprite;
    engine::Ref<engine::Object> rvIcon;
    int ingredientIdx = 0;
    bool isRV = false;
};

}  // namespace game
