#include "ui/framework/ui_element_base.h"

#include "core/game/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "ui/framework/canvas_controller.h"

namespace game {

void UI_ElementBase::Describe(engine::Schema<UI_ElementBase>& schema) {
    schema.Field("animOpenName", &UI_ElementBase::animOpenName);
    schema.Field("defaultAnimOpenName", &UI_ElementBase::defaultAnimOpenName);
    schema.Field("animCloseName", &UI_ElementBase::animCloseName);
    schema.Field("defaultAnimCloseName", &UI_ElementBase::defaultAnimCloseName);
    schema.Operation("Close", [](UI_ElementBase& element) { element.Close(); });
    schema.Operation("OpenAnimationComplete", &UI_ElementBase::OpenAnimationComplete);
    schema.Operation("CloseAnimationComplete", &UI_ElementBase::CloseAnimationComplete);
}

void UI_ElementBase::OnElementShown() {
    isClosing = false;
    if (!animation.Play(FindAnimator(), aOpen())) OpenAnimationComplete();
    SoundManager::PlaySound(SoundNames::PopupOpen);
}

void UI_ElementBase::Close(engine::Action onComplete) {
    isClosing = true;
    onAnimationComplete = std::move(onComplete);
    if (!animation.Play(FindAnimator(), aClose())) CloseAnimationComplete();
    SoundManager::PlaySound(SoundNames::PopupClose);
}

void UI_ElementBase::OpenAnimationComplete() {
    animation.Release();
}

void UI_ElementBase::CloseAnimationComplete() {
    animation.Release();
    CloseOtherElements();
    if (const engine::Action callback = std::exchange(onAnimationComplete, nullptr)) callback();
}

engine::Ref<engine::Animator> UI_ElementBase::FindAnimator() {
    if (!anim) anim = object().GetComponent<engine::Animator>();
    return anim;
}

void UI_Panel::CloseOtherElements() {
    CanvasController::Instance()->CloseAllPanels();
}

void UI_Popup::CloseOtherElements() {
    CanvasController::Instance()->CloseAllPopups();
}

void UI_Overlay::CloseOtherElements() {
    CanvasController::Instance()->CloseAllOverlays();
}

}  // namespace game
