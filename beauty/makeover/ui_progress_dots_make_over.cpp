/*
 * Shows which steps of a makeover are finished, as a strip of dots that start unfinished and are
 * recoloured one at a time. The first enabling builds the dots from a template, and a completed
 * step finds the strip through the overlay and updates the dot with its number.
 */
#include "beauty/makeover/ui_progress_dots_make_over.h"

#include "beauty/makeover/ui_make_over.h"
#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

constexpr int kStepCount = 4;

}  // namespace

void UI_ProgressDotsMakeOver::Describe(engine::Schema<UI_ProgressDotsMakeOver>& schema) {
    schema.Field("makeoverStepIcons", &UI_ProgressDotsMakeOver::makeoverStepIcons);
    schema.Field("elementTemplate", &UI_ProgressDotsMakeOver::elementTemplate);
}

UI_ProgressDotsMakeOver& UI_ProgressDotsMakeOver::InOverlay() {
    const engine::Object& screen = CanvasController::Instance()->GetOverlay<UI_MakeOver>()->object();
    return *screen.GetComponentInChildren<UI_ProgressDotsMakeOver>(engine::Search::IncludeInactive);
}

void UI_ProgressDotsMakeOver::OnCompletedMakeOverStep(MakeOverStep step) {
    InOverlay().SetDot(static_cast<int>(step), true, true);
}

void UI_ProgressDotsMakeOver::OnEnabled() {
    // Later openings find all the dots there and stop here; going on would reset the finished
    // steps.
    if (dots.Count() == kStepCount) return;

    dots.Resize(*elementTemplate, kStepCount);
    ResetDots();
}

std::shared_ptr<engine::Sprite> UI_ProgressDotsMakeOver::IconOf(int step) const {
    // With three icons, step 3 fails 3 < 3 and gets null.
    return step < std::ssize(makeoverStepIcons) ? makeoverStepIcons[step] : nullptr;
}

void UI_ProgressDotsMakeOver::ResetDots() {
    for (int i = 0; i < dots.Count(); ++i) dots[i].Setup(IconOf(i), false, false);
}

void UI_ProgressDotsMakeOver::SetDot(int i, bool complete, bool playAnim) {
    // A number without a dot is ignored, as every number is while the list is empty.
    if (i >= 0 && i < dots.Count()) dots[i].SetGreyScale(!complete, playAnim);
}

}  // namespace game
