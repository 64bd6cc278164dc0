/*
 * Plays the peel mask, choosing one gesture by the state of the controller at each call. Apart
 * from a plain tap, a gesture is a path that gives a screen point for the seconds since its start.
 * Stroke presses at its beginning and follows it until the state changes, a tutorial sets in or
 * the time is up. The state is read again at the next call, so a gesture that fell short is simply
 * made again.
 */
#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "core/game/manager/game_manager.h"
#include "engine/device/screen.h"
#include "level/level.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vec2;
using game::PeelingMaskController;
using PeelState = PeelingMaskController::PeelState;

constexpr float kLookSeconds = 1;
constexpr float kPullSpeed = 0.24f;  ///< Screens a second.
constexpr float kShotInterval = 0.15f;

Vec2 OnScreen(Vec2 viewport) {
    return viewport * Vec2(engine::screen::Size());
}

/// Presses at the start of `path` and follows it until the step is over, with a strip of pictures on the way.
void Stroke(Player& player, Ref<PeelingMaskController> mode, const std::function<Vec2(float)>& path, float seconds,
            float shotInterval = kShotInterval) {
    // Kept so that the gesture ends as soon as the controller moves on to another state.
    const PeelState step = mode->state;
    const Hand::Condition isOver = [&] { return !mode || mode->state != step || mode->waitForTutorial; };
    player.hand.Wait(kLookSeconds);
    if (isOver()) return;

    player.hand.Press(path(0));
    // The path is followed in pieces of shotInterval with a picture after each. Twelve seconds in
    // pieces of three make four pieces, starting at 0, 3, 6 and 9.
    for (int shot = 0; shot * shotInterval < seconds; ++shot) {
        // Follow counts each piece from zero, so the time already spent is added. Without it the
        // finger would jump back to the start after every picture.
        const auto piece = [&](float since) { return path(shot * shotInterval + since); };
        // True means that the step is over, and then there is no further picture.
        if (player.hand.Follow(piece, isOver, shotInterval)) break;
        player.observer.Shoot(std::string(engine::EnumName(step)) + '-' + std::to_string(shot));
    }
    player.hand.Release();
}

/// From where one thing is seen, straight through another and on.
void Carry(Player& player, Ref<PeelingMaskController> mode, const engine::Object& thing, const engine::Object& goal) {
    constexpr float kSeconds = 1.2f;
    constexpr float kOvershoot = 1.3f;
    const Vec2 from = sight::ScreenPoint(thing.transform().Position());
    const Vec2 way = sight::ScreenPoint(goal.transform().Position()) - from;
    // The goal is reached after 1.2 seconds. The finger goes on to 1.3 times the way, at 1.56
    // seconds, and rests there until Stroke ends at 2.4.
    const auto path = [=](float seconds) { return from + way * std::min(seconds / kSeconds, kOvershoot); };
    Stroke(player, mode, path, 2 * kSeconds, 2 * kShotInterval);
}

void PullDown(Player& player, Ref<PeelingMaskController> mode, float fromHeight) {
    const auto path = [=](float seconds) { return OnScreen({0.5f, fromHeight - kPullSpeed * seconds}); };
    // Time enough to come down to 0.1 of the height: from 0.55 that is 0.45 / 0.24, or about 1.9
    // seconds.
    Stroke(player, mode, path, (fromHeight - 0.1f) / kPullSpeed);
}

void Sprinkle(Player& player, Ref<PeelingMaskController> mode) {
    const auto path = [](float seconds) {
        // Both sines start at 0, in the middle of the screen. Their different speeds make the path
        // wander over a patch instead of going round one loop.
        return OnScreen({0.5f + 0.13f * std::sin(2.9f * seconds), 0.5f + 0.085f * std::sin(1.1f * seconds)});
    };
    Stroke(player, mode, path, 12, 3);
}

}  // namespace

bool MakePeelMask(Player& player) {
    const Ref<game::Level> level = game::GameManager::CurrentLevel();
    const Ref<PeelingMaskController> mode = level ? level->peelingMaskController : nullptr;
    const Ref<engine::Object> screen = sight::TopScreen();
    if (!mode || mode->waitForTutorial || !screen || screen->Name() != "PeelMaskSelect") return false;

    if (mode->state == PeelState::Sprinkle) {
        Sprinkle(player, mode);
    } else if (mode->state == PeelState::Started && mode->ingredient) {
        Carry(player, mode, mode->ingredient->object(), *mode->grindTrigger);
    } else if (mode->state == PeelState::Extract) {
        player.hand.Wait(kLookSeconds);
        player.hand.Tap(OnScreen({0.6f, 0.55f}));
    } else if (mode->state == PeelState::Peel && mode->maskFilled) {
        PullDown(player, mode, 0.55f);
    } else if (mode->state == PeelState::Align) {
        Carry(player, mode, *mode->alignMask, *mode->maskSnapPosition);
    } else if (mode->state == PeelState::PeelOffFace) {
        PullDown(player, mode, 0.7f);
    } else {
        // Also reached when the state fits but its object is not there yet, as in Started without
        // an ingredient or Peel before the mask is filled.
        return false;
    }
    return true;
}

}  // namespace playtest
