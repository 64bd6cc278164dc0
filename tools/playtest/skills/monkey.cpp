/*
 * Plays at random for a number of frames. Monkey draws one antic after another, and Perform
 * carries each out with the player's hand, by changing the mode of the local ads, or by doing
 * proper work at the table. Places, lengths and buttons are drawn from the player too.
 */
#include "engine/device/screen.h"
#include "engine/scene/time.h"
#include "sdk/local/local_sdk.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Vec2;
using sdk::AdsMode;

// Monkey draws from all values of this enum, so a new one comes into play at once and needs its
// case in Perform.
enum class Antic { TapAnywhere, TapButton, Drag, Pause, ChangeConnection, PlayProperly };

constexpr AdsMode kModes[] = {AdsMode::Reward, AdsMode::Decline, AdsMode::None, AdsMode::Offline};
constexpr float kLongestPause = 0.6f;
constexpr int kMostDragLegs = 3;

Vec2 Anywhere(Player& player) {
    return Vec2{player.random.Value(), player.random.Value()} * Vec2(engine::screen::Size());
}

void Drag(Player& player) {
    player.hand.Press(Anywhere(player));
    for (int legs = player.random.Integer(1, kMostDragLegs + 1); legs > 0; --legs) player.hand.DragTo(Anywhere(player));
    player.hand.Release();
}

void Perform(Player& player, Antic antic) {
    switch (antic) {
        case Antic::TapAnywhere: return player.hand.Tap(Anywhere(player));
        case Antic::TapButton:
            // Without buttons nothing happens, and Monkey draws again.
            if (const auto buttons = sight::Buttons(); !buttons.empty())
                player.hand.Tap(sight::Center(*player.PickFrom(buttons)));
            return;
        case Antic::Drag: return Drag(player);
        case Antic::Pause: return player.hand.Wait(player.random.Range(0, kLongestPause));
        case Antic::ChangeConnection: return sdk::LocalAds().SetMode(player.PickFrom(kModes));
        case Antic::PlayProperly: WorkAtTable(player);  // So that the other antics meet work half done.
    }
}

}  // namespace

void Monkey(Player& player, int frames) {
    const std::vector<Antic> antics = engine::EnumValues<Antic>();
    const std::int64_t end = engine::time::FrameCount() + frames;
    // The frames are checked between antics only, so the last one may run past the end.
    while (engine::time::FrameCount() < end) {
        player.observer.Forgive();
        Perform(player, player.PickFrom(antics));
    }
    // Once more, to cover the last antic.
    player.observer.Forgive();
}

}  // namespace playtest
