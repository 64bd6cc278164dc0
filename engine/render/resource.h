#pragma once

#include <memory>

namespace engine {

/// What the graphics device has made of a texture, a mesh or a shader.
struct DeviceCopy {
    virtual ~DeviceCopy() = default;
};

/// Where something keeps its DeviceCopy. The device fills it when it first draws the thing.
struct DeviceSlot {
    std::unique_ptr<DeviceCopy> copy;
    bool isStale = true;  ///< The thing has changed since the copy was made.
};

/// Counts the instances of T, for finding leaks.
template <class T>
class Counted {
public:
    static int LiveCount() { return count; }

protected:
    Counted() { ++count; }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { --count; }

private:
    inline static int count = 0;
};

}  // namespace engine
