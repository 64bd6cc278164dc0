#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WorldDef {
    std::vector<std::string> resourceFolders;  ///< Searched in this order.
    std::uint64_t seed = 1;
};

/// One run of a game: its objects, its services and its frames. There is one at a time, on one thread.
class World {
public:
    explicit World(const WorldDef& def);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// One logic frame of 1/60 s. Exceptions do not leave it: they become faults.
    void Step(bool draw = false);
};

}  // namespace engine
