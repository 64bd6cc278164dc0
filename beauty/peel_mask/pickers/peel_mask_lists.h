#pragma once

#include <string>
#include <vector>

#include "beauty/peel_mask/pickers/peel_mask_ingredient_element.h"
#include "ui/framework/clone_list.h"
#include "ui/framework/rewarded_offer.h"

namespace game {

/// A button for each entry of one of the catalogue's peel-mask lists.
class PeelMaskList : public engine::Component {
public:
    static void Describe(engine::Schema<PeelMaskList>& schema);

    static RewardedOffer Offer(std::string awardName, bool addsToMission);

protected:
    /// Reports `offer` as seen if any of them is rewarded, and says whether it did.
    bool Rebuild(const std::vector<engine::Ref<PeelMaskIngredient>>& entries, const RewardedOffer& offer);

private:
    engine::Ref<PeelMaskIngredientElement> buttonTemplate;
    CloneList<PeelMaskIngredientElement> buttons;
};

class SelectPeelMaskIngredients : public PeelMaskList {
public:
    static void Describe(engine::Schema<SelectPeelMaskIngredients>& schema);
    /// Outlasts the level.
    static bool& didTrackImpression();
    /// False on a level that is itself rewarded, and so is no mission.
    static bool AddsToMission();

    void SetupButtons();
};

class SelectPeelMaskSprinkles : public PeelMaskList {
public:
    static void Describe(engine::Schema<SelectPeelMaskSprinkles>& schema);
    /// Outlasts the level.
    static bool& didTrackImpression();

    void SetupButtons();
};

}  // namespace game
