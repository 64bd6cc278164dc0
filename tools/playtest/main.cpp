// Plays the real game as a person would, and as fast as the machine can. See docs/playtest.md.

#include <fmt/core.h>

#include <filesystem>

#include "app/game_world.h"
#include "core/game/player/player_data.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/device/screen.h"
#include "engine/device/wall_clock.h"
#include "engine/host/allocator.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/frame_timer.h"
#include "tools/playtest/listener.h"
#include "tools/playtest/options.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kLatestMonkeyStart = 40;  ///< Seconds into a level.

bool LevelHasEnded() {
    const engine::Ref<engine::Object> screen = sight::TopScreen();
    return screen && screen->Name().starts_with("GameOver");
}

// The order is a priority: the first skill that finds something to do ends the pass, and the next
// pass starts again from the top. A skill placed too early can keep the later ones from their
// turn.
bool UseASkill(Player& player) {
    for (const auto skill : {RunErrands, UseScreens, UseBrush, UseBlender, UseKnife, AddInSteps, UseFlame, UseGrater,
                             MakePeelMask, DoMakeover, GoShopping, AnswerCustomers, WorkAtTable}) {
        if (skill(player)) return true;
    }
    return false;
}

// Returns once the observer counts another level as done. That count changes only in
// Observer::Watch, which runs in the hand's callback, so a pass that neither acts nor waits would
// never end. A level that cannot be finished leaves through the Stall that Watch throws.
void PlayOneLevel(Player& player, const Options& options) {
    const int levelsBefore = player.observer.LevelsDone();
    // Drawn even when no monkey is asked for, so the draw keeps its place in the player's random
    // sequence.
    const float monkeyStart = player.random.Range(0, kLatestMonkeyStart);
    bool isMonkeyDue = options.monkeyFrames > 0;
    int attempts = -1;
    while (player.observer.LevelsDone() == levelsBefore) {
        // exchange returns the count from the pass before, so habits are cleared whenever a new
        // attempt has begun, a special level included. The first pass always clears them, since -1
        // matches no count.
        if (std::exchange(attempts, player.observer.Attempts()) != player.observer.Attempts()) player.habits.clear();
        // The monkey gets one turn per call. If 25 seconds were drawn but the level ends after 18,
        // it runs on the closing screen instead.
        if (isMonkeyDue && (player.observer.SecondsInLevel() > monkeyStart || LevelHasEnded())) {
            isMonkeyDue = false;
            Monkey(player, options.monkeyFrames);
            // The monkey also changes the connection, so the chosen ads mode is put back before
            // the skills go on.
            sdk::LocalAds().SetMode(options.ads);
            player.habits.clear();
        } else if (!UseASkill(player)) {
            player.hand.Wait(kGlanceSeconds);
        }
    }
}

/// True if all went well.
bool Run(const Options& options) {
    engine::GraphicsContext graphics;
    game::GameWorld world({.dataFolder = options.dataFolder,
                           .sdk = {options.ads, {{"abTest", std::to_string(options.funnel)}}},
                           .seed = options.seed});
    engine::screen::SetSize(options.size);
    engine::wall_clock::Simulate(engine::wall_clock::kSomeDay);
    // Has to be written before world.Start(), as do the avatar and the products below.
    if (options.from) {  // The save that the game starts from; from here on, only the pointer.
        game::PlayerData::SetSelectedLevelIdx(*options.from);
        game::PlayerData::SetTotalLevelIdx(*options.from);
    }
    if (options.avatar) {
        game::PlayerData::SetSelectedAvatarIdx(*options.avatar);
        game::PlayerData::SetFirstPlaythrough(false);
    }
    if (options.products) StockShelf(*options.products);
    FrameTimer timer(world, graphics);
    std::optional<Listener> listener;
    if (options.listens) listener.emplace(options.recordingPath);
    world.Start();

    Observer observer(options.shotFolder, options.takesCensus);
    // The order matters: the listener adds its figures to the attempt's line before Watch may
    // print and close it. A Stall from Watch passes through the hand to the catch below.
    Hand hand([&] {
        timer.Step(options.draws, [&] { return observer.Where(); });
        if (listener) listener->Listen(observer);
        observer.Watch();
    });
    // The complement gives the player a different seed from the world's, yet one that still
    // follows from --seed: 1 becomes 18446744073709551614.
    Player player{hand, observer, engine::Random(~options.seed)};
    int stalls = 0;
    try {
        while (observer.LevelsDone() < options.levels) PlayOneLevel(player, options);
    } catch (const Stall& stall) {
        // A stall ends the whole run, not just its level, but the faults and the summary are still
        // printed.
        fmt::print(stderr, "playtest: {}\n", stall.what());
        ++stalls;
    }
    for (const engine::Fault& fault : engine::faults::Recorded()) {
        fmt::print(stderr, "playtest: fault at {}: {}\n", fault.place, fault.message);
    }

    engine::Data summary = engine::Data::Record();
    summary.Set("levels", observer.LevelsDone());
    summary.Set("faults", engine::faults::Count());
    summary.Set("stalls", stalls);
    observer.AddTo(summary);
    timer.AddTo(summary);
    fmt::print("{}\n", summary.ToJson());
    return stalls == 0 && engine::faults::Count() == 0;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    engine::KeepFreedMemory();
    try {
        playtest::Options options = playtest::ParseOptions(argc, argv);
        engine::log::SetVerbose(options.verbose);
        // Declared outside the if, because the folder object has to live until Run has returned.
        std::optional<TemporaryFolder> fresh;
        if (options.dataFolder.empty()) options.dataFolder = fresh.emplace().Path();
        return playtest::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
