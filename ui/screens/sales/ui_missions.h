#pragma once

#include "engine/math/color.h"
#include "ui/framework/ui_element_base.h"
#include "ui/screens/sales/ui_missions_button.h"

namespace engine {
class GridLayout;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The shop of timed sales. It keeps nothing itself: each action reads the saved missions and writes them back.
class UI_Missions : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_Missions>& schema);

    void UpdateContent();
    void ClickedMissionButton(const UI_MissionsButton& btn);
    void ClickedClose();

private:
    void OnElementShown() override;
    void OnFrame() override;

    // Each takes a mission and its place in the list.
    void Produce(const AsyncMission& mission, int index);
    void SpeedUp(const AsyncMission& mission, int index);
    void Collect(const AsyncMission& mission, int index);

    engine::Routine CountDownCoins(float dur, int s, int e);
    void StopCounting();

    engine::Ref<UI_MissionsButton> btnTemplate;
    engine::Ref<engine::ParticleSystem> collectFX;
    engine::Ref<engine::Label> currency;
    engine::Color currencyColor = engine::kBlack;
    engine::Color spendingColor{1, 0, 0, 1};

    CloneList<UI_MissionsButton> btns;
    bool isCounting = false;  ///< A count-down has the currency label.

    engine::Ref<engine::GridLayout> gridLayout;  ///< Nothing reads it.
};

}  // namespace game
