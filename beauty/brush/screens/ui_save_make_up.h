#pragma once

#include "ui/framework/ui_element_base.h"

namespace game {

/// Celebrates the product that has just been saved, and leads on to the player's brush: by itself, or for a rewarded
/// view. Whoever declines watches the client put it on.
class UI_SaveMakeUp : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_SaveMakeUp>& schema);

    void ClickedApplyMakeUp_RV();
    void ClickedNoThx_RV();

    using UI_Popup::Close;
    void Close(engine::Action onComplete) override;

private:
    void OnElementShown() override;
    void OnFrame() override;

    void RefreshButtons() const;
    engine::Routine GoOnUnasked();
    void CloseToBrush();

    engine::Ref<engine::Object> RVbutton;
    engine::Ref<engine::Object> RVbuttonNoInternet;
    bool checkButtonState = false;
};

}  // namespace game
