// Dressing a figure: a look at an option or two on each page of the makeover screen, and then on to the next.

#include <fmt/core.h>

#include "beauty/makeover/ui_make_over.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Button;
using engine::Ref;

constexpr float kLookSeconds = 0.9f;
constexpr int kOptionsTried = 2;

/// The nth of those that can be pressed and do `operation`.
Ref<Button> Find(const Ref<engine::Object>& screen, std::string_view operation, int nth = 0) {
    for (const Ref<Button>& button : sight::Buttons(screen)) {
        // The count goes down only for buttons that match, so nth = 1 gives the second match. With
        // too few matches the result is null.
        if (sight::Does(*button, operation) && nth-- == 0) return button;
    }
    return nullptr;
}

// Takes null and returns false, so that the result of Find can be handed over unchecked.
bool Press(Player& player, const Ref<Button>& button, const std::string& what) {
    if (!button) return false;
    player.hand.Tap(sight::Center(*button));
    player.hand.Wait(kLookSeconds);
    player.observer.Shoot(fmt::format("MakeOver-{}-{}", what, player.Count("MakeOver")));
    return true;
}

void TryOptions(Player& player, const game::UI_MakeOver& screen) {
    for (int i = 0; i < kOptionsTried; ++i) {
        // Gathered anew for each try, because a press may change which options can be pressed.
        std::vector<Ref<Button>> options(screen.btns.begin(), screen.btns.end());
        std::erase_if(options, [](const Ref<Button>& option) { return !sight::CanPress(*option); });
        if (!options.empty()) Press(player, player.PickFrom(options), "option");
    }
}

}  // namespace

bool DoMakeover(Player& player) {
    const Ref<engine::Object> screen = sight::TopScreen();
    const Ref<game::UI_MakeOver> makeOver = screen ? screen->GetComponent<game::UI_MakeOver>() : nullptr;
    if (!makeOver || sight::Buttons(screen).empty()) return false;

    player.hand.Wait(kLookSeconds);
    TryOptions(player, *makeOver);
    Press(player, Find(screen, "CollectJewlery"), "jewellery");
    if (Find(screen, "SetSelectedStep")) {
        // The count is 1 at the first visit, which is the second tab. With three tabs, 1 and 2
        // open the second and the third, and 3 finds none.
        if (Press(player, Find(screen, "SetSelectedStep", player.Count("MakeOver-tab")), "tab")) return true;
        // Forgotten after the last tab, so that the next makeover starts from the second tab
        // again.
        player.habits.erase("MakeOver-tab");
    }
    // The first of these that is found gets pressed, and the rest are left alone.
    for (const std::string_view exit : {"ClickedConfirm", "ClickedConfirmAvatar", "SkipJewlery"}) {
        if (Press(player, Find(screen, exit), "confirm")) break;
    }
    return true;
}

}  // namespace playtest
