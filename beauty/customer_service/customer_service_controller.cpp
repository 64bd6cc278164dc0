/*
 * Runs the ticket loop of a customer-service level. StartLevel picks the first ticket,
 * StartCustomerInteraction has the panel fill it in and reveals question and answers after their
 * waits, and the panel hands the player's choice back through ReturnAnswer. Reply then shows the
 * response and either begins the next ticket or ends the level. currentTicket indexes
 * customerInteractions while currentTicketAmount counts what is left, so the two have to move
 * together. The retry position is kept in a service, apart from the controller.
 */
#include "beauty/customer_service/customer_service_controller.h"

#include "beauty/customer_service/ui_customer_service.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/render/sprite.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/count_up.h"

namespace game {
namespace {

constexpr float kCountTime = 1;
// Means that no retry is pending; StartLevel raises it to ticket 0.
constexpr int kNoOverride = -1;

/// Outlasts the level that was failed.
struct RetryPosition {
    int overrideTicketIdx = 0;
};

int& overrideTicketIdx() {
    return engine::Service<RetryPosition>().overrideTicketIdx;
}

// Rounds the gained part up, and lands exactly on the new total at share 1: a start of 100 and a
// gain of 5 give 100 at share 0, 103 at 0.5 and 105 at 1.
int PartWay(int start, int gain, float share) {
    return start + static_cast<int>(std::ceil(static_cast<float>(gain) * share));
}

}  // namespace

void CustomerServiceController::CustomerAnswer::Describe(engine::Schema<CustomerAnswer>& schema) {
    schema.Field("playerResponse", &CustomerAnswer::playerResponse);
    schema.Field("customerResponse", &CustomerAnswer::customerResponse);
    schema.Field("answerIcon", &CustomerAnswer::answerIcon);
    schema.Field("hideText", &CustomerAnswer::hideText);
}

void CustomerServiceController::CustomerInteraction::Describe(engine::Schema<CustomerInteraction>& schema) {
    schema.Field("customerQuestion", &CustomerInteraction::customerQuestion);
    schema.Field("customerAnswers", &CustomerInteraction::customerAnswers);
    schema.Field("correctAnswerIdx", &CustomerInteraction::correctAnswerIdx);
    schema.Field("customerName", &CustomerInteraction::customerName);
    schema.Field("customerPicture", &CustomerInteraction::customerPicture);
    schema.Field("followerRewardAmount", &CustomerInteraction::followerRewardAmount);
    schema.Field("likesRewardAmount", &CustomerInteraction::likesRewardAmount);
    schema.Field("currencyRewardAmount", &CustomerInteraction::currencyRewardAmount);
}

void CustomerServiceController::Describe(engine::Schema<CustomerServiceController>& schema) {
    schema.Field("customerInteractions", &CustomerServiceController::customerInteractions);
    schema.Field("ticketAmount", &CustomerServiceController::ticketAmount);
    schema.Field("questionActiveWait", &CustomerServiceController::questionActiveWait);
    schema.Field("answerActiveWait", &CustomerServiceController::answerActiveWait);
    schema.Field("replyActiveWait", &CustomerServiceController::replyActiveWait);
    schema.Field("nextTicketWait", &CustomerServiceController::nextTicketWait);
}

// Not at the first frame: a level can be started in the frame in which it loads.
void CustomerServiceController::OnCreated() {
    if (const auto canvas = CanvasController::Existing()) customerServiceUI = canvas->GetPanel<UI_CustomerService>();
}

void CustomerServiceController::StartLevel() {
    // Stands until EndLevel, so a level left half-way is not recorded as won.
    GameState::SetDidWinLevel(false);
    ShowCounters();

    // Reading the override also clears it, so it serves for one start. With a ticketAmount of 3,
    // an override of 1 begins at ticket 1 with 3 - 1 = 2 to answer; with none it is ticket 0 and
    // all 3.
    currentTicket = std::max(std::exchange(overrideTicketIdx(), kNoOverride), 0);
    currentTicketAmount = ticketAmount - currentTicket;
    if (LevelAssets::CurrentFunnel().moreInterstitialLocations) {
        engine::log::Error("ShowInter:: CustomerServiceController: StartLevel: Show Interstitial -> next_tool");
    }
    StartCustomerInteraction();
}

void CustomerServiceController::ShowCounters() const {
    customerServiceUI->currencyText->SetText(fmt::format("<sprite=0> ${}", PlayerData::Currency()));
    customerServiceUI->likesText->SetText(fmt::format("<sprite=1>{}", PlayerData::LikesCount()));
    customerServiceUI->followersText->SetText(fmt::format("<sprite=0>{}", PlayerData::FollowerCount()));
}

void CustomerServiceController::StartCustomerInteraction() {
    customerServiceUI->SetupCustomerInteraction(customerInteractions.at(currentTicket));
    // The two waits run side by side and do not add up: with 1 and 3 seconds the answers appear 3
    // seconds into the ticket, not 4.
    StartRoutine(Show(questionActiveWait, customerServiceUI->questionGroup));
    StartRoutine(Show(answerActiveWait, customerServiceUI->answersGroup));
}

engine::Routine CustomerServiceController::Show(float delay, engine::Ref<engine::Object> group) {
    co_await engine::Seconds(delay);
    group->SetActive(true);
}

bool CustomerServiceController::IsCorrectAnswer(const std::string& answer) const {
    const CustomerInteraction& ticket = customerInteractions.at(currentTicket);
    // A correctAnswerIdx of 1 means element 0; an index of 0, or one beyond the answers, makes
    // at() throw. Since the texts are compared, answers with the same playerResponse are judged
    // alike.
    return answer == ticket.customerAnswers.at(ticket.correctAnswerIdx - 1).playerResponse;
}

void CustomerServiceController::ReturnAnswer(const std::string& answer, int idx) {
    // Judged here, before Reply moves currentTicket on; afterwards the text would be compared with
    // the next ticket's answer.
    StartRoutine(Reply(IsCorrectAnswer(answer), idx));
}

engine::Routine CustomerServiceController::Reply(bool isRight, int idx) {
    co_await engine::Seconds(replyActiveWait);
    // The reference stays on the answered ticket, while currentTicket already names the next one
    // for StartCustomerInteraction.
    const CustomerInteraction& ticket = customerInteractions.at(currentTicket++);
    customerServiceUI->CustomerReply(ticket, isRight, idx);
    engine::log::Error("{}", PlayerData::TicketIdx());

    // With 3 tickets the count falls to 2, 1 and 0, so the third reply is the last.
    const bool isLast = --currentTicketAmount <= 0;
    // The last ticket pays followers and likes even for a wrong answer; before that only a right
    // one does.
    if (isRight || isLast) AddFollowersAndLikes(ticket);
    co_await engine::Seconds(nextTicketWait);

    if (isRight && !isLast) {
        StartCustomerInteraction();
    } else {
        EndLevel(isRight);
    }
}

void CustomerServiceController::EndLevel(bool isWon) {
    GameState::SetDidWinLevel(isWon);
    if (isWon) {
        GameManager::Instance()->RegularLevelComleted();
    } else {
        GameManager::Instance()->RegularLevelFailed();
    }
    CanvasController::Instance()->Open(Popups::GameOverCustomerService);
}

void CustomerServiceController::AddFollowersAndLikes(const CustomerInteraction& ticket) {
    StartRoutine(CountUpFollowersAndLikes(kCountTime, ticket));
}

// The ticket is taken by value because the routine runs on after its caller has returned, and a
// coroutine does not prolong the life of what a reference parameter refers to.
engine::Routine CustomerServiceController::CountUpFollowersAndLikes(float dur, CustomerInteraction ticket) {
    const int likes = PlayerData::LikesCount();
    const int followers = PlayerData::FollowerCount();
    // The full reward is stored before the counting starts, so cutting the animation short loses
    // nothing.
    PlayerData::SetLikesCount(likes + ticket.likesRewardAmount);
    PlayerData::SetFollowerCount(followers + ticket.followerRewardAmount);
    SoundManager::PlaySound(SoundNames::score_counter_loop);

    const std::function<void(float)> show = [&](float share) {
        UI_CustomerService& panel = *customerServiceUI;
        panel.likesText->SetText(fmt::format("<sprite=1>+ {}", PartWay(likes, ticket.likesRewardAmount, share)));
        panel.followersText->SetText(
            fmt::format("<sprite=0>+ {}", PartWay(followers, ticket.followerRewardAmount, share)));
    };
    co_await Sweep(0, 1, dur, show);
}

void CustomerServiceController::SetOverrideTicketIdx() const {
    // Reply has already moved on by one. After a wrong answer to ticket 1 currentTicket is 2, so 1
    // is stored and that ticket comes up again. Before any reply to ticket 0 the result is -1,
    // which starts at 0 as well.
    overrideTicketIdx() = currentTicket - 1;
}

}  // namespace game
