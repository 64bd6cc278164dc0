#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "sdk/local/local_sdk.h"

namespace game {

inline constexpr std::string_view kProgramName = "glow-kitchen";

/// What the command line asks of the host. The game's own code reads none of it.
struct Options {
    std::optional<engine::IVec2> size;
    bool fullScreen = false;
    std::string dataFolder;  ///< Empty when the player has no home.
    sdk::LocalSdkDef sdk;
    bool debugMenu = false;
    bool verbose = false;
    std::string answer;  ///< To --help or --version: print it instead of playing.
};

/// Its message is one line.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `arguments` are those after the program's name. These three throw BadOption.
Options ParseOptions(std::vector<std::string> arguments);
/// As "540x960".
engine::IVec2 ParseSize(std::string_view text);
/// As "offline".
sdk::AdsMode ParseAdsMode(std::string_view text);

}  // namespace game
