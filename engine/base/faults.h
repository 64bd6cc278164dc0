#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A mistake in the game's data. The message names the file, the place in it and what is wrong.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An exception that reached the loop. The game carries on; a test fails.
struct Fault {
    std::string place;  ///< The object's path, or the part of the frame.
    std::string message;
    bool isDataError = false;
};

namespace faults {

void Record(std::string place, const std::exception& error);
/// How many there have been.
int Count();
/// The first few: a fault that recurs every frame must not fill the memory.
const std::vector<Fault>& Recorded();
void Clear();

}  // namespace faults
}  // namespace engine
