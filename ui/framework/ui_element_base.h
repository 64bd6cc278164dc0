#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/framework/screen_animation.h"

namespace game {

/// A screen: it animates in when its object is activated, and out when it is closed. Without an animator, both
/// happen at once.
class UI_ElementBase : public engine::Component {
public:
    static void Describe(engine::Schema<UI_ElementBase>& schema);

    virtual void Close() { Close(engine::Action()); }
    /// `onComplete` replaces any earlier one, and runs once the screen's whole layer is hidden.
    virtual void Close(engine::Action onComplete);

    /// From Close until it is shown again.
    bool IsClosing() const { return isClosing; }

    // The end events of the two states.
    virtual void OpenAnimationComplete();
    virtual void CloseAnimationComplete();

    const std::string& aOpen() const { return animOpenName.empty() ? defaultAnimOpenName : animOpenName; }
    const std::string& aClose() const { return animCloseName.empty() ? defaultAnimCloseName : animCloseName; }

protected:
    /// Each time its object becomes active.
    virtual void OnElementShown();
    /// Hides its whole layer.
    virtual void CloseOtherElements() = 0;

    void OnCreated() override { FindAnimator(); }
    void OnEnabled() override { OnElementShown(); }
    void OnDeactivated() final { animation.Release(); }
    void OnDestroyed() override { animation.Release(); }

    engine::Ref<engine::Animator> anim;

private:
    engine::Ref<engine::Animator> FindAnimator();

    std::string animOpenName;
    std::string defaultAnimOpenName{kPopupOpenState};
    std::string animCloseName;
    std::string defaultAnimCloseName{kPopupCloseState};
    engine::Action onAnimationComplete;
    ScreenAnimation animation;
    bool isClosing = false;
};

/// Fills the screen.
class UI_Panel : public UI_ElementBase {
protected:
    void CloseOtherElements() override;
};

/// Opens over the panel.
class UI_Popup : public UI_ElementBase {
protected:
    void CloseOtherElements() override;
};

/// Opens over both.
class UI_Overlay : public UI_ElementBase {
protected:
    void CloseOtherElements() override;
};

}  // namespace game
