#pragma once

namespace engine {

/// While one exists, whatever the process writes to the standard error stream is dropped.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int terminal;
};

}  // namespace engine
