#pragma once

#include <string>
#include "core/game/catalogue/catalogue_records.h"

#include "ui/framework/choice_buttons.h"

namespace game {

/// Offers the containers that suit the running level's kind of makeup.
class UI_SelectContainer : public engine::Component {
public:
    static void Describe(engine::Schema<UI_SelectContainer>& schema);

    /// `onSelectCompleted` runs just before the level gets the choice.
    void Setup(engine::Action onSelectCompleted);

private:
    void OnFrame() override { btns.Refresh(); }

    void Apply(const std::string& containerName);

    engine::Ref<engine::Button> btnTemplate;

    ChoiceButtons btns;
    engine::Action selectCompleted;
    MakeupApplicationType mt = MakeupApplicationType::None;
    std::vector<CatalogueRecords::MakeUpContainerData> compatibleContainers;
};

}  // namespace game
