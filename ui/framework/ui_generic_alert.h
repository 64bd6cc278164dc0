#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/framework/screen_animation.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

enum class AlertTypes;

/// A message from the text table with up to three buttons, over every layer.
class UI_GenericAlert : public engine::Component {
public:
    /// The values for a text's numbered placeholders. Without any, the text is shown as it is.
    using Params = std::vector<std::string>;

    struct AlertData {
        std::string title;
        std::string body;
        std::string btn1;
        std::string btn2;
        std::string btn3;
    };

    static void Describe(engine::Schema<UI_GenericAlert>& schema);

    /// The close button shows only with a `cancelAction`; a press beside the window acts like it.
    void Open(AlertTypes alertType, engine::Action btn1Action, engine::Action btn2Action, engine::Action btn3Action,
              engine::Action cancelAction, bool btn1AutoClose, bool btn2AutoClose, bool btn3AutoClose,
              bool cancelAutoClose, const Params& titleParams = {}, const Params& bodyParams = {},
              const Params& btn1Params = {}, const Params& btn2Params = {}, const Params& btn3Params = {});
    void Open(AlertTypes alertType, engine::Action btn1Action, engine::Action btn2Action, engine::Action cancelAction,
              bool btn1AutoClose, bool btn2AutoClose, bool cancelAutoClose, const Params& titleParams = {},
              const Params& bodyParams = {}, const Params& btn1Params = {}, const Params& btn2Params = {});
    void Open(AlertTypes alertType, engine::Action btn1Action, engine::Action cancelAction, bool btn1AutoClose,
              bool cancelAutoClose, const Params& titleParams = {}, const Params& bodyParams = {},
              const Params& btn1Params = {});

    virtual void CloseAlert();
    virtual void OpenAnimationComplete() { animation.Release(); }
    virtual void CloseAnimationComplete();

protected:
    void OnEnabled() override;
    void OnDeactivated() override { animation.Release(); }
    void OnDestroyed() override { animation.Release(); }

private:
    void Bind(engine::Button& button, engine::Action action, bool autoClose);

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> body;
    engine::Ref<engine::Label> btn1Text;
    engine::Ref<engine::Label> btn2Text;
    engine::Ref<engine::Label> btn3Text;
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::Button> btn2;
    engine::Ref<engine::Button> btn3;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> fadeBtn;
    engine::Ref<engine::Animator> anim;
    ScreenAnimation animation;
};

}  // namespace game
