/*
 * Turns the command line into an Options. The parser writes most values straight into the struct,
 * so a field that no option touches keeps its default from there. The ads mode and the screen size
 * arrive as text and are converted after parsing, once the ads word has been checked against its
 * list.
 */
#include "tools/playtest/options.h"

#include <CLI/CLI.hpp>

#include "app/options.h"

namespace playtest {

Options ParseOptions(int argc, char** argv) {
    Options options;
    // These two defaults win over those in Options, because both texts are converted even when the
    // option is absent. Change them in both places.
    std::string ads = "reward";
    std::string size = "540x960";

    CLI::App parser("Plays the real game through the pointer, without a window, and reports in JSON lines.",
                    "playtest");
    // Both ends are allowed: 0 and 5 pass, 6 is refused.
    parser.add_option("--funnel", options.funnel, "The variant of the game")->check(CLI::Range(0, 5));
    // Stays empty when not given, so --from 0 is not the same as no --from.
    parser.add_option("--from", options.from, "Start from a save at this level index")->check(CLI::NonNegativeNumber);
    parser.add_option("--avatar", options.avatar, "Start from a save with this avatar")->check(CLI::Range(0, 3));
    parser.add_option("--products", options.products, "Start from a save with this many products of each kind")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--levels", options.levels, "How many levels to get through")->check(CLI::PositiveNumber);
    parser.add_option("--ads", ads, "What rewarded views do")
        ->check(CLI::IsMember({"reward", "decline", "none", "offline"}));
    parser.add_option("--seed", options.seed, "The same seed gives the same game");
    parser.add_option("--size", size, "The screen, WxH");
    parser.add_option("--data-dir", options.dataFolder, "The saved game (default: a fresh temporary folder)");
    parser.add_option("--shots", options.shotFolder, "Save a picture of each screen and each step here");
    parser.add_flag("--draw", options.draws, "Draw every frame, and time it");
    parser.add_option("--monkey", options.monkeyFrames, "Frames of random input in each level")
        ->check(CLI::NonNegativeNumber);
    parser.add_flag("--census", options.takesCensus, "Count what could leak after each level");
    parser.add_flag("--listen", options.listens, "Mix the sound, and note each level's peak and loudest second");
    parser.add_option("--recording", options.recordingPath, "Keep the mix in this WAV file; implies --listen");
    parser.add_flag("--verbose", options.verbose, "Show the game's log");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error and gives the matching exit code, which is 0 for help.
        std::exit(parser.exit(error));
    }
    options.listens = options.listens || !options.recordingPath.empty();
    options.ads = game::ParseAdsMode(ads);
    options.size = game::ParseSize(size);
    return options;
}

}  // namespace playtest
