/*
 * Holds the settings of one run, with defaults for what the command line leaves out, and declares
 * the function that fills them in.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "sdk/local/local_advertising.h"

namespace playtest {

struct Options {
    int funnel = 0;
    // This and the next two change the save only when set, and 0 counts as set.
    std::optional<int> from;
    std::optional<int> avatar;
    std::optional<int> products;
    int levels = 1;
    sdk::AdsMode ads = sdk::AdsMode::Reward;
    std::uint64_t seed = 1;
    engine::IVec2 size{540, 960};
    std::string dataFolder;
    std::string shotFolder;
    bool draws = false;
    int monkeyFrames = 0;
    bool takesCensus = false;
    bool listens = false;
    std::string recordingPath;
    bool verbose = false;
};

/// Exits after --help or a bad option.
Options ParseOptions(int argc, char** argv);

}  // namespace playtest
