#pragma once

namespace engine {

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
