/*
 * Declares a card that works on its own copy of a mission, so a change to the saved one reaches it
 * only through another Setup.
 */
#pragma once

#include <functional>

#include "core/game/missions/async_mission.h"
#include "ui/framework/clone_list.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace game {

/// The card of one sale, with the button for the stage that it is at.
class UI_MissionsButton : public engine::Component {
public:
    static void Describe(engine::Schema<UI_MissionsButton>& schema);

    void Setup(AsyncMission asyncMission, const std::function<void(UI_MissionsButton&)>& clickedOnMission);
    void SetTimerText() const;

    // Public because the receiver of a click reads its id to find the saved mission.
    AsyncMission currentMission;
    engine::Ref<engine::Button> produceButton;
    engine::Ref<engine::Button> reduceButton;
    engine::Ref<engine::Button> collectButton;

private:
    void OnFrame() override;

    void ShowStage() const;
    bool CanProduce() const;

    engine::Ref<engine::Picture> makeupApplicationTypeImg;
    engine::Ref<engine::Picture> ingredientImgTemplate;
    engine::Ref<engine::Picture> countdownFill;
    engine::Ref<engine::Label> durationText;
    engine::Ref<engine::Label> countdownText;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> rewardText;
    // Resized in Setup to one icon for each ingredient of the sale.
    CloneList<engine::Picture> ingredientImages;
};

}  // namespace game
