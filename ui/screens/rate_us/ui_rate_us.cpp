/*
 * Runs the rating conversation as a walk through messages linked by id. TryShow decides whether
 * the player may be asked, and Show stores the callback and the choice of list in the one shared
 * popup before opening it, because OnElementShown picks the first message from that list. Each
 * click passes an action on, which either puts up the message with that id or closes the popup and
 * reports whether the player went on to rate.
 */
#include "ui/screens/rate_us/ui_rate_us.h"

#include <algorithm>

#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "core/game/text/composite_format.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

constexpr std::string_view kShownPopupKey = "ShownRateUsPopup";
constexpr double kSecondsPerMinute = 60;

/// A store shows its own popup only once; after that the player is sent to its page.
void OpenRatingPage() {
    if (engine::preferences::HasKey(kShownPopupKey)) {
        engine::log::Info("Vo_DEBUG:: call -> VopRateUs.Button");
        sdk::PublisherPages().Show(sdk::Page::RateUsButton);
    } else {
        engine::log::Info("Vo_DEBUG:: call -> VopRateUs.Popup");
        // Only the presence of the key is tested, so the value 1 carries no meaning.
        engine::preferences::SetInt(kShownPopupKey, 1);
        sdk::PublisherPages().Show(sdk::Page::RateUsPopup);
    }
}

UI_RateUs& Popup() {
    return *CanvasController::Instance()->GetPopup<UI_RateUs>();
}

}  // namespace

void UI_RateUs::Msg::Describe(engine::Schema<Msg>& schema) {
    schema.Field("id", &Msg::id);
    schema.Field("title", &Msg::title);
    schema.Field("body", &Msg::body);
    schema.Field("yesText", &Msg::yesText);
    schema.Field("noText", &Msg::noText);
    schema.Field("yesAction", &Msg::yesAction);
    schema.Field("noAction", &Msg::noAction);
    schema.Field("reward", &Msg::reward);
}

void UI_RateUs::Describe(engine::Schema<UI_RateUs>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("titleText", &UI_RateUs::titleText);
    schema.Field("bodyText", &UI_RateUs::bodyText);
    schema.Field("yesBtnText", &UI_RateUs::yesBtnText);
    schema.Field("noBtnText", &UI_RateUs::noBtnText);
    schema.Field("claimBtnText", &UI_RateUs::claimBtnText);
    schema.Field("yesBtn", &UI_RateUs::yesBtn);
    schema.Field("noBtn", &UI_RateUs::noBtn);
    schema.Field("claimBtn", &UI_RateUs::claimBtn);
    schema.Field("minutesBetweenShowing", &UI_RateUs::minutesBetweenShowing);
    schema.Field("longMsgs", &UI_RateUs::longMsgs);
    schema.Field("shortMsgs", &UI_RateUs::shortMsgs);
    schema.Operation("ClickedYes", &UI_RateUs::ClickedYes);
    schema.Operation("ClickedNo", &UI_RateUs::ClickedNo);
    schema.Operation("ClickedClaim", &UI_RateUs::ClickedClaim);
    schema.Operation("ClickedCancel", &UI_RateUs::ClickedCancel);
}

void UI_RateUs::TryShow(engine::Action onClose) {
    const double minutes = PlayerData::timeSinceLastRateUs().Seconds() / kSecondsPerMinute;
    // The limit itself is still too soon: with 5 minutes set, 300 seconds give exactly 5 and
    // return, while 301 give about 5.02 and go on.
    if (PlayerData::DidRateUs() || minutes <= Popup().minutesBetweenShowing) return;
    // Stamped before anything opens, so a refusal starts the wait again too.
    PlayerData::SetLastRateUsTime(engine::wall_clock::Now());

    const auto finish = [onClose = std::move(onClose)](bool didRate) {
        if (didRate) PlayerData::SetDidRateUs(true);
        if (onClose) onClose();
    };
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    if (funnel.customRatus) return Show(funnel.shortRateusFlow, finish);
    sdk::PublisherPages().Show(sdk::Page::RateUsPopup);
    // Reported as not rated, because this way brings no answer back; the player can be asked again
    // after the wait.
    finish(false);
}

void UI_RateUs::Show(bool useShortFlow, std::function<void(bool)> onClose) {
    Popup().onCompleted = std::move(onClose);
    Popup().useShort = useShortFlow;
    CanvasController::Instance()->Open(Popups::RateUs);
}

void UI_RateUs::OnElementShown() {
    UI_Popup::OnElementShown();
    Setup(msgs().at(0));
}

void UI_RateUs::Setup(const Msg& msg) {
    currentMsg = msg;
    titleText->SetText(msg.title);
    bodyText->SetText(msg.body);
    yesBtnText->SetText(msg.yesText);
    noBtnText->SetText(msg.noText);
    // A yesText of "Get {0}" with a reward of 50 reads "Get 50".
    claimBtnText->SetText(CompositeFormat(msg.yesText, {std::to_string(msg.reward)}));

    // A reward leaves claim as the one button, even where yesText and noText are filled. Without a
    // reward, an empty text hides its button.
    const bool hasReward = msg.reward > 0;
    claimBtn->SetActive(hasReward);
    yesBtn->SetActive(!hasReward && !msg.yesText.empty());
    noBtn->SetActive(!hasReward && !msg.noText.empty());
}

// An action that ends the conversation closes it unpaid. Otherwise the coins are added before
// ClickedYes, since the Setup of the next message replaces currentMsg and its reward.
void UI_RateUs::ClickedClaim() {
    if (Finished(currentMsg.yesAction)) return;
    PlayerData::SetCurrency(PlayerData::Currency() + currentMsg.reward);
    ClickedYes();
}

void UI_RateUs::Follow(std::string action) {
    if (Finished(action)) return;
    // Looks in the current list alone, so a short flow cannot lead to a long message.
    const auto next = std::ranges::find(msgs(), action, &Msg::id);
    if (next == msgs().end()) throw engine::DataError(fmt::format("UI_RateUs has no message '{}'", action));
    Setup(*next);
}

bool UI_RateUs::Finished(std::string_view id) {
    const bool didRate = id == success;
    if (!didRate && id != fail) return false;

    if (didRate) OpenRatingPage();
    // The closing carries its own copy of the callback, so a later Show can replace the member
    // without changing who hears of this result.
    Close([onCompleted = onCompleted, didRate] {
        if (onCompleted) onCompleted(didRate);
    });
    return true;
}

}  // namespace game
