// What the player does between levels: the luck game, the shop, the gallery and the level list.

#include "core/game/player/player_data.h"
#include "engine/gui/label.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Button;
using engine::Object;
using engine::Ref;
using Buttons = std::vector<Ref<Button>>;

constexpr float kLookSeconds = 0.8f;
constexpr int kFirstLevelWithErrands = 3;  ///< Until then it only wants to play.
constexpr int kMostGrantsAskedFor = 2;

/// Takes a look, and then presses one of the screen's buttons that suit. False when there is none.
bool Press(Player& player, Object& screen, const std::string& deed, const std::function<bool(const Button&)>& suits) {
    Buttons buttons = sight::Buttons(screen);
    std::erase_if(buttons, [&suits](const Ref<Button>& button) { return !suits(*button); });
    if (buttons.empty()) return false;

    const Ref<Button> button = player.PickFrom(buttons);
    player.hand.Wait(kLookSeconds);
    if (!button || !sight::CanPress(*button)) return true;
    player.observer.Shoot(screen.Name() + '-' + deed + '-' + std::to_string(player.Count(deed)));
    player.hand.Tap(sight::Center(*button));
    return true;
}

bool PressThatDoes(Player& player, Object& screen, const std::string& operation) {
    return Press(player, screen, operation, [&](const Button& button) { return sight::Does(button, operation); });
}

bool PressNamed(Player& player, Object& screen, const std::string& name) {
    return Press(player, screen, name, [&](const Button& button) { return button.object().Name() == name; });
}

bool Shows(const Object& root, std::string_view name) {
    return root.FindDescendant(name)->IsActiveInTree();
}

/// Asks for more tries for as long as the ingredient is hidden. A box that does not open costs nothing.
bool TryLuck(Player& player, Object& screen) {
    if (!Shows(screen, "Collect")) return PressNamed(player, screen, "Box");

    const std::string tries = screen.FindDescendant("Tries")->GetComponentInChildren<engine::Label>()->Text();
    const std::size_t slash = tries.find('/');
    if (tries[slash - 1] != tries[slash + 1]) return PressNamed(player, screen, "Box");

    const bool wasFound = std::ranges::any_of(screen.FindDescendant("Boxes")->Children(),
                                              [](const Ref<Object>& box) { return Shows(*box, "Prize"); });
    const bool wantsMore = !wasFound && player.habits["Unlock3More"] < kMostGrantsAskedFor;
    return (wantsMore && PressThatDoes(player, screen, "Unlock3More")) || PressThatDoes(player, screen, "Close");
}

/// Starts one sale, asks once to have it sped up, and collects whatever is ready.
bool Trade(Player& player, Object& screen) {
    if (PressNamed(player, screen, "Collect")) return true;
    for (const std::string step : {"Produce", "SpeedUp"}) {
        if (!player.HasDone(step) && PressNamed(player, screen, step)) return true;
    }
    return PressThatDoes(player, screen, "ClickedClose");
}

/// Takes an ingredient that is to be had for nothing.
bool Browse(Player& player, Object& screen) {
    const auto isFree = [](const Button& cell) {
        const Ref<engine::Label> caption = cell.object().GetComponentInChildren<engine::Label>();
        return caption && caption->Text() == "Unlock";
    };
    return Press(player, screen, "Free", isFree) || PressThatDoes(player, screen, "Close");
}

/// Chooses the level that is due anyway, so that a lap stays a lap.
bool ChooseLevel(Player& player, Object& screen) {
    const auto isSelected = [](const Button& button) {
        return button.object().Name() == "Level" && Shows(button.object(), "Selected");
    };
    return Press(player, screen, "Choose", isSelected) || PressThatDoes(player, screen, "ClickedBack");
}

bool LeaveMainScreen(Player& player, Object& screen) {
    if (game::PlayerData::TotalLevelIdx() < kFirstLevelWithErrands) return false;
    if (Shows(screen, "Notice") && !player.HasDone("ClickedSales") && PressThatDoes(player, screen, "ClickedSales"))
        return true;

    for (const std::string errand : {"ClickedUnlockedIngredients", "ClickedLevelSelect"}) {
        if (player.errands.contains(errand) || !PressThatDoes(player, screen, errand)) continue;
        if (player.HasDone(errand)) player.errands.insert(errand);
        return true;
    }
    return false;
}

}  // namespace

bool RunErrands(Player& player) {
    const Ref<Object> screen = sight::TopScreen();
    if (!screen) return false;

    const std::pair<std::string_view, bool (*)(Player&, Object&)> errands[] = {
        {"Main", LeaveMainScreen},       {"LuckMinigame", TryLuck},    {"Missions", Trade},
        {"UnlockedIngredients", Browse}, {"LevelSelect", ChooseLevel},
    };
    for (const auto& [name, run] : errands) {
        if (screen->Name() == name) return run(player, *screen);
    }
    return false;
}

}  // namespace playtest
