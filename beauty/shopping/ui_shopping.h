#pragma once

#include "beauty/shopping/ui_progress_dot_shopping.h"
#include "ui/framework/clone_list.h"

namespace game {

class ShoppingControlller;

/// The shopping panel: the list as pictures, and a finger on one of its products until the first press.
class UI_Shopping : public engine::Component {
public:
    static void Describe(engine::Schema<UI_Shopping>& schema);

    /// Marks those whose product is no longer needed.
    void VerifyDots();

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void AddDots();
    void ShowTutorial(bool show);

    engine::Ref<UI_ProgressDot_Shopping> dotTemplate;
    engine::Ref<engine::Object> tutorialText;
    engine::Ref<engine::Object> fingerPivot;

    CloneList<UI_ProgressDot_Shopping> dots;
    engine::Ref<ShoppingControlller> sc;
    engine::Vec3 fingerTarget;
};

}  // namespace game
