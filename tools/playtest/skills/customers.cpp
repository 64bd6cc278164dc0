// Shopping and customer service. The player gets things wrong first, so that the way back is played too.

#include "beauty/customer_service/customer_answer_button.h"
#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/shopping/shopping_controlller.h"
#include "beauty/shopping/shopping_ingredient.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/gui/label.h"
#include "level/level.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Ref;

constexpr float kSearchSeconds = 1;
constexpr float kReadingSeconds = 1.5f;

bool IsOnTop(std::string_view screen) {
    return sight::TopScreen() && sight::TopScreen()->Name() == screen;
}

}  // namespace

bool GoShopping(Player& player) {
    if (!IsOnTop("Shopping")) return false;
    player.hand.Wait(kSearchSeconds);
    const Ref<game::ShoppingControlller> shop = game::GameManager::CurrentLevel()->shoppingController;
    // Checked after the wait, because the list may have been finished in the meantime.
    if (!shop || shop->currentShoppingList.empty()) return false;

    // True at the second product alone, which is then picked from those that are not wanted.
    const bool errs = player.Count("Product") == 2;
    std::vector<engine::Vec2> points;
    for (const auto& product : shop->object().GetComponentsInChildren<game::ShoppingIngredient>()) {
        // Comparing with errs turns the choice round: normally what is still to buy stays in, and
        // for the mistake what is not.
        if (!product->touchedCollider->IsActiveAndEnabled() || shop->IsStillToBuy(product->ProductName()) == errs)
            continue;
        if (const auto point = sight::Reach(product->touchedCollider->WorldBounds().Center())) points.push_back(*point);
    }
    // With nothing in reach there is no tap, but the call still counts as a move, and the next one
    // searches again.
    if (!points.empty()) player.hand.Tap(player.PickFrom(points));
    return true;
}

bool AnswerCustomers(Player& player) {
    if (!IsOnTop("CustomerService") || sight::Buttons(sight::TopScreen()).empty()) return false;
    player.hand.Wait(kReadingSeconds);
    const game::CustomerServiceController& desk = *game::GameManager::CurrentLevel()->customerServiceController;

    // Where it slips differs from level to level, and in some it never does.
    const int slip = game::PlayerData::SelectedLevelIdx() % (desk.ticketAmount + 1);
    // The ticket is compared first, so that Slip is counted only there. Another try at the same
    // ticket finds a count of 2 and answers correctly. With three tickets, level 6 slips at 6 % 4
    // = 2, and level 7 gets 3, which no ticket has when they are numbered from 0.
    const bool errs = desk.currentTicket == slip && player.Count("Slip") == 1;
    std::vector<Ref<engine::Button>> answers = sight::Buttons(sight::TopScreen());
    // Buttons that carry no answer are dropped too, whichever kind of answer is wanted.
    std::erase_if(answers, [&](const Ref<engine::Button>& button) {
        const auto answer = button->object().GetComponent<game::CustomerAnswerButton>();
        return !answer || desk.IsCorrectAnswer(answer->buttonText->Text()) == errs;
    });
    if (answers.empty()) return false;

    player.observer.Shoot("Ticket-" + std::to_string(desk.currentTicket));
    player.hand.Tap(sight::Center(*player.PickFrom(answers)));
    return true;
}

}  // namespace playtest
