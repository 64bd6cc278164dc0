#pragma once

#include <memory>
#include <vector>

#include "core/game/catalogue/catalogue_records.h"
#include "ui/framework/clone_list.h"
#include "ui/screens/ingame/ui_progress_dot_element.h"

namespace game {

/// A dot for each step of a makeover. They keep their state while the screen is opened anew for each step.
class UI_ProgressDotsMakeOver : public engine::Component {
public:
    static void Describe(engine::Schema<UI_ProgressDotsMakeOver>& schema);

    /// The strip of the makeover screen, shown or not.
    static UI_ProgressDotsMakeOver& InOverlay();
    static void OnCompletedMakeOverStep(MakeOverStep step);

    /// Null for a step that has none.
    std::shared_ptr<engine::Sprite> IconOf(int step) const;
    void ResetDots();
    void SetDot(int i, bool complete, bool playAnim);

    CloneList<UI_ProgressDotElement> dots;

private:
    void OnEnabled() override;

    std::vector<std::shared_ptr<engine::Sprite>> makeoverStepIcons;
    engine::Ref<UI_ProgressDotElement> elementTemplate;
};

}  // namespace game
