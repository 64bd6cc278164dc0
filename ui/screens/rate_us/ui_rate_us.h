#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/ui_element_base.h"

namespace engine {
class Label;
}

namespace game {

/// A short conversation that may end on the publisher's page for rating the game.
class UI_RateUs : public UI_Popup {
public:
    // The two actions that end it. Any other names the next message.
    static constexpr std::string_view success = "RateUsSuccess";
    static constexpr std::string_view fail = "RateUsFail";

    struct Msg {
        static void Describe(engine::Schema<Msg>& schema);

        std::string id;
        std::string title;
        std::string body;
        std::string yesText;  ///< With a reward, "{0}" stands for it.
        std::string noText;
        std::string yesAction;
        std::string noAction;
        int reward = 0;  ///< Coins, paid only on the way to another message.
    };

    static void Describe(engine::Schema<UI_RateUs>& schema);

    /// Does nothing, and does not call `onClose`, when the player has rated or was asked a short while ago.
    static void TryShow(engine::Action onClose = {});
    /// `onClose` is told whether the player went on to rate.
    static void Show(bool useShortFlow, std::function<void(bool)> onClose = {});

    void Setup(const Msg& msg);
    void ClickedYes() { Follow(currentMsg.yesAction); }
    void ClickedNo() { Follow(currentMsg.noAction); }
    void ClickedClaim();
    void ClickedCancel() { Finished(fail); }
    /// Closes it if that action is an end, and says whether it was.
    bool Finished(std::string_view id);

    const std::vector<Msg>& msgs() const { return useShort ? shortMsgs : longMsgs; }

private:
    void OnElementShown() override;

    void Follow(std::string action);

    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> bodyText;
    engine::Ref<engine::Label> yesBtnText;
    engine::Ref<engine::Label> noBtnText;
    engine::Ref<engine::Label> claimBtnText;
    engine::Ref<engine::Object> yesBtn;
    engine::Ref<engine::Object> noBtn;
    engine::Ref<engine::Object> claimBtn;
    float minutesBetweenShowing = 5;
    std::vector<Msg> longMsgs;
    std::vector<Msg> shortMsgs;

    bool useShort = false;
    Msg currentMsg;
    std::function<void(bool)> onCompleted;
};

}  // namespace game
