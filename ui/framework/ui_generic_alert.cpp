#include "ui/framework/ui_generic_alert.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/text/composite_format.h"
#include "core/game/text/localization.h"
#include "engine/animation/animator.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"

namespace game {
namespace {

std::string Filled(const std::string& text, const UI_GenericAlert::Params& params) {
    return params.empty() ? text : CompositeFormat(text, params);
}

}  // namespace

void UI_GenericAlert::Describe(engine::Schema<UI_GenericAlert>& schema) {
    schema.Field("title", &UI_GenericAlert::title);
    schema.Field("body", &UI_GenericAlert::body);
    schema.Field("btn1Text", &UI_GenericAlert::btn1Text);
    schema.Field("btn2Text", &UI_GenericAlert::btn2Text);
    schema.Field("btn3Text", &UI_GenericAlert::btn3Text);
    schema.Field("btn1", &UI_GenericAlert::btn1);
    schema.Field("btn2", &UI_GenericAlert::btn2);
    schema.Field("btn3", &UI_GenericAlert::btn3);
    schema.Field("closeBtn", &UI_GenericAlert::closeBtn);
    schema.Field("fadeBtn", &UI_GenericAlert::fadeBtn);
    schema.Operation("OpenAnimationComplete", &UI_GenericAlert::OpenAnimationComplete);
    schema.Operation("CloseAnimationComplete", &UI_GenericAlert::CloseAnimationComplete);
}

void UI_GenericAlert::Open(AlertTypes alertType, engine::Action btn1Action, engine::Action btn2Action,
                           engine::Action btn3Action, engine::Action cancelAction, bool btn1AutoClose,
                           bool btn2AutoClose, bool btn3AutoClose, bool cancelAutoClose, const Params& titleParams,
                           const Params& bodyParams, const Params& btn1Params, const Params& btn2Params,
                           const Params& btn3Params) {
    const Localization::LocalizedAlert* texts = Localization::GetAlert(alertType);
    if (!texts) return;
    const auto showCaption = [texts](engine::Label& label, std::size_t index, const Params& params) {
        label.SetText(index < texts->buttons.size() ? Filled(texts->buttons[index], params) : "");
    };
    title->SetText(Filled(texts->header, titleParams));
    body->SetText(Filled(texts->body, bodyParams));
    showCaption(*btn1Text, 0, btn1Params);
    showCaption(*btn2Text, 1, btn2Params);
    showCaption(*btn3Text, 2, btn3Params);

    btn2->object().SetActive(!btn2Text->Text().empty());
    btn3->object().SetActive(!btn3Text->Text().empty());
    closeBtn->object().SetActive(cancelAction != nullptr);
    if ((btn2->object().IsActive() && !btn2Action) || (btn3->object().IsActive() && !btn3Action)) {
        engine::log::Error("action count does not match btn text count??");
    }

    Bind(*btn1, std::move(btn1Action), btn1AutoClose);
    Bind(*btn2, std::move(btn2Action), btn2AutoClose);
    Bind(*btn3, std::move(btn3Action), btn3AutoClose);
    Bind(*fadeBtn, cancelAction, cancelAutoClose);
    Bind(*closeBtn, std::move(cancelAction), cancelAutoClose);
    // An alert raised by the last one's button must not go down with that.
    if (anim && anim->CurrentState() == kPopupCloseState) object().SetActive(false);
    object().SetActive(true);
}

void UI_GenericAlert::Open(AlertTypes alertType, engine::Action btn1Action, engine::Action btn2Action,
                           engine::Action cancelAction, bool btn1AutoClose, bool btn2AutoClose, bool cancelAutoClose,
                           const Params& titleParams, const Params& bodyParams, const Params& btn1Params,
                           const Params& btn2Params) {
    Open(alertType, std::move(btn1Action), std::move(btn2Action), nullptr, std::move(cancelAction), btn1AutoClose,
         btn2AutoClose, true, cancelAutoClose, titleParams, bodyParams, btn1Params, btn2Params);
}

void UI_GenericAlert::Open(AlertTypes alertType, engine::Action btn1Action, engine::Action cancelAction,
                           bool btn1AutoClose, bool cancelAutoClose, const Params& titleParams,
                           const Params& bodyParams, const Params& btn1Params) {
    Open(alertType, std::move(btn1Action), nullptr, nullptr, std::move(cancelAction), btn1AutoClose, true, true,
         cancelAutoClose, titleParams, bodyParams, btn1Params);
}

void UI_GenericAlert::CloseAlert() {
    if (!animation.Play(anim, kPopupCloseState)) CloseAnimationComplete();
    SoundManager::PlaySound(SoundNames::PopupClose);
}

void UI_GenericAlert::CloseAnimationComplete() {
    animation.Release();
    object().SetActive(false);
}

void UI_GenericAlert::OnEnabled() {
    if (!anim) anim = object().GetComponent<engine::Animator>();
    animation.Play(anim, kPopupOpenState);
    SoundManager::PlaySound(SoundNames::PopupOpen);
}

void UI_GenericAlert::Bind(engine::Button& button, engine::Action action, bool autoClose) {
    button.onClick.Clear();
    button.onClick.Subscribe(this, [this, action = std::move(action), autoClose] {
        if (autoClose) CloseAlert();
        if (action) action();
    });
}

}  // namespace game
