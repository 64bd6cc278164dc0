#pragma once

#include <string>
#include <vector>

#include "engine/data/data.h"
#include "tests/support/desktop/process.h"

inline constexpr std::chrono::minutes kLongestPlaytest(18);
inline constexpr const char* kAdsModes[] = {"reward", "decline", "none", "offline"};

Process StartPlaytest(Process::Words options, Process::Words environment = {});
/// Its line for each level that it has finished so far.
std::vector<engine::Data> LevelLines(const Process& playtest);
/// Runs it to its end, which must be without a fault or a stall.
std::vector<engine::Data> Playtest(const Process::Words& options);

/// How many levels that funnel has. Needs a world.
int LapLength(int funnel);

/// Kills runs at random moments. Each must leave the progress of before or of after the level that it was finishing.
void KillAndContinue(int kills, int seed);
