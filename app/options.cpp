/*
 * Reads the command line into an Options. ParseOptions sets the default data folder, Declare ties
 * the options to callbacks or fields, and the parser fills them in while parsing. Bad text,
 * whether found by the callbacks or by the parser, leaves as a BadOption; the replies to --help
 * and --version leave as text in `answer`.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/base/names.h"
#include "engine/base/strings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A side of the window.
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number: "540" passes, while "", "540px" and a number too big for an
    // int fail. "100" parses but is below the shortest side.
    if (error != std::errc() || end != text.end() || side < kShortestSide || side > kLongestSide) return {};
    return side;
}

std::string ParseDataFolder(const std::string& path) {
    std::error_code absent;
    // A path where nothing exists yet is accepted; only an empty one, or one taken by something
    // other than a folder, is refused. The error code keeps these checks from throwing.
    if (path.empty() || (fs::exists(path, absent) && !fs::is_directory(path, absent))) {
        throw BadOption(fmt::format("--data-dir: '{}' is not a folder", path));
    }
    return path;
}

sdk::LocalRemoteConfig::Values ParseRemoteValues(const std::vector<std::string>& assignments) {
    sdk::LocalRemoteConfig::Values values;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        // "=5" has no key and "speed" no sign, so both are refused; "speed=" is accepted and gives
        // an empty value.
        if (equals == 0 || equals == assignment.npos) {
            throw BadOption(fmt::format("--remote: '{}' is not KEY=VALUE", assignment));
        }
        // The split is at the first sign, so "a=b=c" sets a to "b=c". A key given twice keeps the
        // last value.
        values[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    return values;
}

/// Empty unless the variable holds an absolute path.
fs::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

std::string DefaultDataFolder() {
    if (const fs::path data = FolderIn("XDG_DATA_HOME"); !data.empty()) return data / kProgramName;
    if (const fs::path home = FolderIn("HOME"); !home.empty()) return home / ".local/share" / kProgramName;
    return {};
}

void Declare(CLI::App& parser, Options& options) {
    const auto add = [&parser](const char* name, const char* form, const char* help, auto store) {
        parser.add_option_function<std::string>(name, store, help)->type_name(form);
    };
    add("--size", "WxH", "The window's size (default: 540x960, or less to fit the display)",
        [&options](const std::string& text) { options.size = ParseSize(text); });
    parser.add_flag("--fullscreen", options.fullScreen, "Fill the display");
    add("--data-dir", "DIR", "Where progress and the log are kept (default: $XDG_DATA_HOME/glow-kitchen)",
        [&options](const std::string& text) { options.dataFolder = ParseDataFolder(text); });
    // Repeats are gathered into one list and stored by a single call. Without
    // allow_extra_args(false), one --remote would also take the words after it.
    parser
        .add_option_function<std::vector<std::string>>(
            "--remote", [&options](const auto& texts) { options.sdk.remoteValues = ParseRemoteValues(texts); },
            "Set a remote value; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    add("--ads", "MODE",
        "What a rewarded view does:\n"
        "  card     shows a card for two seconds (default)\n"
        "  reward   rewards at once\n"
        "  decline  declines at once\n"
        "  none     none is ever ready\n"
        "  offline  there is no connection",
        [&options](const std::string& text) { options.sdk.ads = ParseAdsMode(text); });
    parser.add_flag("--debug-menu", options.debugMenu,
                    "Switch on the debug menu, behind an unseen button at the top. It can wipe the save");
    parser.add_flag("--verbose", options.verbose, "Print the log as well");
    parser.set_version_flag("--version", fmt::format("Glow Kitchen {}", GLOW_VERSION), "Print the version and exit");
}

}  // namespace

Options ParseOptions(std::vector<std::string> arguments) {
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App parser("Glow Kitchen: mix cosmetics at the kitchen table. The mouse is your finger, Escape goes back.",
                    std::string(kProgramName));
    // Options copy these defaults when they are added, so this has to come before Declare. It
    // makes --verbose=false an error.
    parser.option_defaults()->disable_flag_override();
    Declare(parser, options);
    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // To the parser, calls for help and version are kinds of ParseError, so they must be
        // caught ahead of it.
        options.answer = parser.help();
    } catch (const CLI::CallForVersion&) {
        options.answer = parser.version() + '\n';
    } catch (const CLI::ParseError& error) {
        throw BadOption(error.what());
    }
    return options;
}

engine::IVec2 ParseSize(std::string_view text) {
    // "540x960" splits at index 3; in "540x960x2" the second part keeps an x, which ParseSide
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw BadOption(fmt::format("--size: '{}' is not WxH with sides from {} to {}", text, kShortestSide, kLongestSide));
}

sdk::AdsMode ParseAdsMode(std::string_view text) {
    std::vector<std::string> names;
    for (const sdk::AdsMode mode : engine::EnumValues<sdk::AdsMode>()) {
        // Each name tried is kept, so that after a failed search the message can list them all.
        // Only the names are lowered, so "OFFLINE" is refused.
        if (names.emplace_back(engine::ToLower(engine::EnumName(mode))) == text) return mode;
    }
    throw BadOption(fmt::format("--ads: '{}' is not one of {}", text, fmt::join(names, ", ")));
}

}  // namespace game
