#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "tools/playtest/observer.h"

namespace playtest {

/// Hears the game's real mix, one frame at a time, and notes how loud each level got. Without it the game is silent.
class Listener {
public:
    /// Gives the world a recording device, and keeps what it records in a WAV file when given one.
    explicit Listener(const std::string& wavPath);
    Listener(const Listener&) = delete;
    ~Listener();

    /// After each frame: records it, and adds the level's loudest moments to its line.
    void Listen(Observer& observer);

private:
    void Write(float sample);

    std::ofstream wav;
    std::uint32_t samplesWritten = 0;
    int attempt = -1;
    float peak = 0;           ///< Of either channel in this level.
    double windowEnergy = 0;  ///< Summed over the present second.
    int windowFrames = 0;
    double loudestSecond = 0;  ///< Mean square, in this level.
};

}  // namespace playtest
