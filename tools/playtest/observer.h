#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/data/data.h"

namespace playtest {

/// Nothing has advanced for too long. Its message says where.
class Stall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Follows the game frame by frame: prints a line for each level, takes the pictures and notices a stall.
class Observer {
public:
    /// Without a folder it takes no pictures, bar that of a stall.
    Observer(std::string shotFolder, bool takesCensus) : shotFolder(std::move(shotFolder)), takesCensus(takesCensus) {}

    /// After each frame. Throws a Stall.
    void Watch();
    /// Starts the wait for progress afresh, after input that was not meant to make any.
    void Forgive();
    /// Once for each name in a level.
    void Shoot(const std::string& name);
    /// Adds a figure, such as a time in seconds, to this level's line, to a tenth.
    void Note(const std::string& name, double value);

    int LevelsDone() const { return levelsDone; }
    /// How many levels it has seen begun, special ones included.
    int Attempts() const { return attempts; }
    /// Since the present level was first seen; 0 before the first.
    double SecondsInLevel() const;
    /// Where the game is now, in words that find it again: the level's index, its step and the game's time.
    engine::Data Where() const;
    void AddTo(engine::Data& summary) const;

private:
    struct Attempt {
        int totalIndex = 0;
        bool isSpecial;  ///< The level of a new ingredient, played out of turn.
        double startTime = 0;
        engine::Data line;
    };

    void FollowLevel();
    void NoteWhatIsSeen();
    std::string SavePicture(const std::string& folder, const std::string& name);

    const std::string shotFolder;
    const bool takesCensus;
    std::optional<Attempt> attempt;
    int levelsDone = 0;
    int attempts = 0;
    int shotCount = 0;
    std::set<std::string> shotNames;

    std::string milestone;
    std::set<std::string> milestonesInLevel;  ///< Going back to one of them is no progress.
    double milestoneTime = 0;
    double progressTime = 0;

    std::set<std::string> screens;
    std::set<std::string> bowlActions;
};

}  // namespace playtest
