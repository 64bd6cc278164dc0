#pragma once

#include <array>

#include "beauty/brush/screens/apply_make_up_button_template.h"
#include "core/game/catalogue/makeup_application_type.h"
#include "core/game/player/player_data.h"
#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"

namespace game {

class ApplyMakeUpCircleProgress;

/// The shelf of the products that the player has made, from which one arms the brush. It stays open, with its lists
/// hidden, while the player paints.
class UI_ApplyMakeUp : public UI_Overlay {
public:
    using Products = std::vector<PlayerData::UserMadeMakeUp>;
    using Buttons = CloneList<ApplyMakeUpButtonTemplate>;

    static void Describe(engine::Schema<UI_ApplyMakeUp>& schema);
    /// Shown or hidden.
    static engine::Ref<UI_ApplyMakeUp> Overlay();

    void SetUp();
    void SetupElements(MakeupApplicationType levelMakeupType);
    static void SetUpElements(const Products& userMakeUp, engine::Object& tab, engine::Object& scrollViw,
                              const ApplyMakeUpButtonTemplate& buttonTemplate, Buttons& buttons);
    static void ResetList(Buttons& l) { l.Clear(); }
    /// Picks the only product, or else the template's own. False if there is a choice to make.
    bool AutoClickButtons(float count, const Buttons& list, ApplyMakeUpButtonTemplate& template_);
    void ToogleUI(bool on);
    /// The brush has finished: on to her delight, and the end of the level.
    void GoToNextTool();

    engine::Ref<ApplyMakeUpCircleProgress> progressCircle;

private:
    /// The fields of one kind of product.
    struct Kind {
        void ShowTab(bool isOn) const;

        MakeupApplicationType type;
        ApplyMakeUpButtonTemplate& buttonTemplate;
        engine::Object& tab;
        engine::Object& scrollView;
        const std::shared_ptr<engine::Sprite>& off;
        const std::shared_ptr<engine::Sprite>& on;
        Buttons& buttons;
    };

    void OnElementShown() override;
    std::array<Kind, 4> Kinds();

    engine::Ref<engine::Object> background;
    engine::Ref<ApplyMakeUpButtonTemplate> lipstickButtonTemplate, eyeshadowButtonTemplate;
    engine::Ref<ApplyMakeUpButtonTemplate> blushButtonTemplate, facemaskButtonTemplate;
    engine::Ref<engine::Object> lipstickTab, eyeshadowTab, blushTab, faceMaskTab;
    engine::Ref<engine::Object> lipstickScrollView, eyeshadowScrollView, blushScrollView, faceMaskScrollView;
    std::shared_ptr<engine::Sprite> lipstickOff, eyeshadowOff, blushOff, faceMaskOff;
    std::shared_ptr<engine::Sprite> lipstickOn, eyeshadowOn, blushOn, faceMaskOn;
    Buttons lipstickButtons, eyeshadowButtons, blushButtons, faceMaskButtons;
    engine::Ref<engine::Object> applyRestMakeUp;  ///< Optional, and always hidden.
};

}  // namespace game
