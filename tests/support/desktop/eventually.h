#pragma once

#include <chrono>
#include <thread>

/// For a crowded machine running sanitizers: only a failing test uses it up.
inline constexpr std::chrono::seconds kPatience(120);

/// Asks until `holds` does.
template <class Condition>
[[nodiscard]] bool Eventually(Condition holds, std::chrono::seconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
