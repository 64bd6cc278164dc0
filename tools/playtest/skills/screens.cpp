/*
 * Makes one move on the menus per call and reports whether it did anything. A page lying outside
 * the game's own canvas is dealt with first, then the top screen by its row in the habit table,
 * and last the general next button. What has already been tried is kept in the player's counts, so
 * repeated calls move through a screen: read it, try its extras, leave it. Waiting lets the game
 * run on, so a button found before a wait is checked again before the tap.
 */
#include <span>

#include "engine/gui/canvas.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/next_btn_controller.h"

namespace playtest {
namespace {

using engine::Button;
using engine::Object;
using engine::Ref;
using Buttons = std::vector<Ref<Button>>;

constexpr float kReactionSeconds = 0.3f;
constexpr std::string_view kAnyButton = "AnyButton";

/// How the player deals with a screen, by what its buttons do.
struct Habit {
    std::string_view screen;
    float readingSeconds;
    std::vector<std::string_view> tries;   ///< Each once in a level, in this order.
    std::vector<std::string_view> leaves;  ///< Then the first of these that can be pressed.
};

// GameOver, for example, takes one call to wait 5 seconds, a later one to press ClickedRV if a
// button does it, and after that presses the first leave that is on offer. Ingame has no leaves,
// so Follow turns it down at once.
const Habit kHabits[] = {
    {"AvatarSelect", 0.6f, {"ClickAvatar"}, {"ClickAccept"}},
    {"Main", 1, {"ClickedSettings", "ClickedStartLevel", "StartSponsorLevel"}, {"SkipSponsor", "ClickedStartLevel"}},
    {"Ingame", 0, {}, {}},
    {"Settings", 0.6f, {}, {"Close"}},
    {"ProgressMap", 3.5f, {}, {"ClickedNext"}},
    {"UnlockIngredient", 1.5f, {"ClickedUnlockRV"}, {"ClickedUnlokc", "ClickedSkip"}},
    {"RateUs", 0.8f, {}, {"ClickedClaim", "ClickedYes", "ClickedCancel"}},
    {"NoInternet", 0.6f, {}, {"Close"}},
    {"BonusLevelSelect", 0.6f, {kAnyButton}, {"ClickedChoose", kAnyButton}},
    {"PhotoFilter", 1, {"Choose"}, {"Close"}},
    {"PeelMaskSelect", 0.8f, {}, {kAnyButton}},
    {"GameOver", 5, {"ClickedRV"}, {"ClickedNextLevel", "ClickedSponsorCollect", "ClickedRetry"}},
    {"RankUp", 2.5f, {}, {"ClickedCollect", "ClickedSkip"}},
    {"GameOverShopping", 2, {"ClickedRetry", "ClickedRV"}, {"ClickedNextLevel"}},
    {"GameOverCustomerService", 2, {"ClickedRV"}, {"ClickedNextLevel", "ClickedRetry"}},
};

// Takes the list by value, so the caller's own list stays whole for the next operation.
Buttons ThatDo(Buttons buttons, std::string_view operation) {
    std::erase_if(buttons, [operation](const Ref<Button>& button) {
        return operation != kAnyButton && !sight::Does(*button, operation);
    });
    return buttons;
}

/// False if the button was gone by the time that the player reacted.
bool PressOneOf(Player& player, const Buttons& buttons, const std::string& shotName) {
    if (buttons.empty()) return false;
    const Ref<Button> button = player.PickFrom(buttons);
    player.hand.Wait(kReactionSeconds);
    // The wait above may have outlived the button or left it covered, hence both checks after it.
    if (!button || !sight::CanPress(*button)) return false;
    player.observer.Shoot(shotName);
    player.hand.Tap(sight::Center(*button));
    return true;
}

bool Follow(Player& player, const Habit& habit, const Ref<Object>& screen) {
    const std::string name(habit.screen);
    // Comes before the count, so a screen whose buttons have not appeared yet does not use up its
    // reading time.
    if (habit.leaves.empty() || sight::Buttons(screen).empty()) return false;
    if (player.Count(name) == 1) {
        player.hand.Wait(habit.readingSeconds);
        return true;
    }

    const Buttons buttons = sight::Buttons(screen);
    for (const std::string_view operation : habit.tries) {
        const std::string deed = name + '-' + std::string(operation);
        if (player.HasDone(deed) || ThatDo(buttons, operation).empty()) continue;
        // Only a press that went through is counted. After a missed one the call still returns
        // true, and the next call tries the same operation again.
        if (PressOneOf(player, ThatDo(buttons, operation), deed)) player.Count(deed);
        return true;
    }
    for (const std::string_view operation : habit.leaves) {
        // The first operation with a button decides; if that press fails, the later ones are not
        // tried and UseScreens falls back on PressNext.
        if (const Buttons exits = ThatDo(buttons, operation); !exits.empty())
            return PressOneOf(player, exits, name + "-leave");
    }
    return false;
}

/// The publisher's pages lie over the game, on a canvas of their own.
bool CloseOutsidePage(Player& player, const game::CanvasController& canvas) {
    Buttons buttons = sight::Buttons();
    std::erase_if(buttons,
                  [&canvas](const Ref<Button>& button) { return button->object().IsWithin(canvas.canvas->object()); });
    return PressOneOf(player, buttons, "Page");
}

bool PressNext(Player& player) {
    const Ref<game::NextBtnController> next = game::NextBtnController::instance();
    // Built before Count runs, which happens only once the press has gone through.
    const std::string shotName = "Next-" + std::to_string(player.habits["Next"]);
    if (!next || !PressOneOf(player, sight::Buttons(next->object()), shotName)) return false;
    player.Count("Next");
    return true;
}

}  // namespace

bool UseScreens(Player& player) {
    const Ref<game::CanvasController> canvas = game::CanvasController::Existing();
    if (!canvas) return false;
    if (CloseOutsidePage(player, *canvas)) return true;

    if (const Ref<Object> screen = sight::TopScreen()) {
        const auto* habit = std::ranges::find(kHabits, screen->Name(), &Habit::screen);
        if (habit != std::end(kHabits) && Follow(player, *habit, screen)) return true;
    }
    return PressNext(player);
}

}  // namespace playtest
