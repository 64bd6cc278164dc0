#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

namespace game {

class UI_CustomerService;

/// The customer-service level: one ticket after another, until the last or a wrong answer.
class CustomerServiceController : public engine::Component {
public:
    struct CustomerAnswer {
        static void Describe(engine::Schema<CustomerAnswer>& schema);

        std::string playerResponse;  ///< Also what the answer is judged by.
        std::string customerResponse;
        std::shared_ptr<engine::Sprite> answerIcon;
        bool hideText = false;
    };

    /// A ticket.
    struct CustomerInteraction {
        static void Describe(engine::Schema<CustomerInteraction>& schema);

        std::string customerQuestion;
        std::vector<CustomerAnswer> customerAnswers;
        int correctAnswerIdx = 1;  ///< Counted from 1.
        std::string customerName;
        std::shared_ptr<engine::Sprite> customerPicture;
        int followerRewardAmount = 0;
        int likesRewardAmount = 0;
        int currencyRewardAmount = 0;  ///< Paid by the end popup.
    };

    static void Describe(engine::Schema<CustomerServiceController>& schema);

    /// Runs when the level has loaded, while the panel is still closed.
    void StartLevel();
    /// Begins the current ticket, afresh if it had begun.
    void StartCustomerInteraction();
    /// The player's coins, likes and followers as they are now.
    void ShowCounters() const;
    void ReturnAnswer(const std::string& answer, int idx);
    bool IsCorrectAnswer(const std::string& answer) const;
    void AddFollowersAndLikes(const CustomerInteraction& ticket);
    /// Makes the next level that loads begin at the ticket that was answered last.
    void SetOverrideTicketIdx() const;

    std::vector<CustomerInteraction> customerInteractions;
    int ticketAmount = 3;
    int currentTicket = 0;
    int currentTicketAmount = 0;  ///< Still to be answered.

private:
    void OnCreated() override;
    void OnStart() override { StartLevel(); }

    engine::Routine Show(float delay, engine::Ref<engine::Object> group);
    engine::Routine Reply(bool isRight, int idx);
    engine::Routine CountUpFollowersAndLikes(float dur, CustomerInteraction ticket);
    static void EndLevel(bool isWon);

    // Seconds. The first two count from the start of the ticket, the others from what came before.
    float questionActiveWait = 0;
    float answerActiveWait = 0;
    float replyActiveWait = 0;
    float nextTicketWait = 0;

    engine::Ref<UI_CustomerService> customerServiceUI;
};

}  // namespace game
