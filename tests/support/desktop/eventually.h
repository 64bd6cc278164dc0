#pragma once

#include <chrono>
#include <thread>

/// Asks until `holds` does. The patience is for a crowded machine running sanitizers: only a failing test uses it up.
template <class Condition>
[[nodiscard]] bool Eventually(Condition holds, std::chrono::seconds patience = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
