#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class OperatingSystem { Android, Other };

/// The phone that the game believes it runs on, and what the game has asked of it. A service that the host reads.
struct Device {
    OperatingSystem system = OperatingSystem::Android;
    std::string model = "Desktop";
    bool isDevelopmentBuild = false;
    bool wantsToQuit = false;
};

namespace platform {

bool IsAndroid();
const std::string& DeviceModel();
bool IsDevelopmentBuild();

/// Ends the run after this frame.
void Quit();

// A desktop has nothing to do for these, so they are logged.

/// The game always fills its window.
void RequestFullScreen();
void OpenUrl(std::string_view url);
void Vibrate(std::int64_t milliseconds);
/// Alternating pauses and pulses in milliseconds, repeated from index `repeat` unless that is -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

}  // namespace platform
}  // namespace engine
