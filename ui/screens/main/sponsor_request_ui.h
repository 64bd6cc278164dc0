#pragma once

#include "ui/screens/main/igredient_icon_element.h"

namespace engine {
class Label;
}

namespace game {

/// A sponsor's request card, which fills itself from the loaded level whenever it is shown.
class SponsorRequestUI : public engine::Component {
public:
    static void Describe(engine::Schema<SponsorRequestUI>& schema);

private:
    void OnEnabled() override;

    engine::Ref<engine::Picture> applicationIcon;
    engine::Ref<engine::Picture> makeUpIcon;
    engine::Ref<engine::Picture> portraitIcon;
    engine::Ref<engine::Label> clientName;
    engine::Ref<engine::Label> makeUpTypeText;
    engine::Ref<IgredientIconElement> availableIngredientTemplate;
    IngredientIcons availableIngredientIcons;
};

}  // namespace game
