/*
 * Shows one shopping-list entry as a dot that turns once, with an animation and a new background,
 * from open to bought.
 */
#include "beauty/shopping/ui_progress_dot_shopping.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "engine/render/sprite.h"

namespace game {

void UI_ProgressDot_Shopping::Describe(engine::Schema<UI_ProgressDot_Shopping>& schema) {
    schema.Field("dotImage", &UI_ProgressDot_Shopping::dotImage);
    schema.Field("dotImageBG", &UI_ProgressDot_Shopping::dotImageBG);
    schema.Field("taskCompleteSprite", &UI_ProgressDot_Shopping::taskCompleteSprite);
}

void UI_ProgressDot_Shopping::SetStateBought() {
    // The panel may ask in every frame; without this the animation would start anew each time.
    if (std::exchange(found, true)) return;
    object().GetComponent<engine::Animator>()->Play("PopUp");
    dotImageBG->SetSprite(taskCompleteSprite);
}

}  // namespace game
