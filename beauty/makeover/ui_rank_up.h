#pragma once

#include <vector>

#include "ui/framework/rewarded_offer.h"
#include "ui/framework/ui_element_base.h"

namespace engine {
class Label;
class Picture;
class ScrollView;
}  // namespace engine

namespace game {

class RankUp_Element;

/// Shows the ladder when the player has risen a rank, and offers that rank's rewards and a makeover of the avatar.
class UI_RankUp : public UI_Overlay {
public:
    static void Describe(engine::Schema<UI_RankUp>& schema);

    static RewardedOffer Offer();

    void ClickedCollect();
    void ClickedSkip();
    void FocusOnRankUp();
    engine::Routine SetFocus(float dur);

    /// For trying the ladder out.
    void GiveEXP();
    void RankUpFrame() {}

private:
    void OnCreated() override;
    void OnElementShown() override;
    /// Brings the ladder back to the player's rank once a finger has left it elsewhere.
    void OnFrame() override;

    /// The scroll position that brings a row to the top, as far as the list reaches.
    float PositionOfRow(int row) const;

    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<RankUp_Element> rankUpWindow;  ///< Its parent is what each row is copied from.
    std::vector<engine::Ref<RankUp_Element>> rankWindows;
    int focusedRow = 0;        ///< The row that the ladder rests on: the rank before the new one, then the new one.
    float restingSeconds = 0;  ///< Of real time since the ladder last moved.
    bool isGliding = false;

    // Nothing reads these.
    engine::Ref<engine::Label> rankText, likesText, followerText, currencyText, rewardText;
    engine::Ref<engine::Picture> portrait, portraitFrame;
    engine::Ref<engine::Object> collectRV, collectNoRv;
};

}  // namespace game
