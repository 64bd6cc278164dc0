/*
 * Answers from the Device service and records the wish to quit there, while requests for full
 * screen, a web page or vibration end as log lines.
 */
#include "engine/device/platform.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/service.h"

namespace engine::platform {

bool IsAndroid() {
    return Service<Device>().system == OperatingSystem::Android;
}
const std::string& DeviceModel() {
    return Service<Device>().model;
}
bool IsDevelopmentBuild() {
    return Service<Device>().isDevelopmentBuild;
}

void Quit() {
    // Only sets a flag and returns, so the caller's code runs on.
    Service<Device>().wantsToQuit = true;
}

void RequestFullScreen() {
    log::Info("Full screen: the picture fills the window");
}
void OpenUrl(std::string_view url) {
    log::Info("Open address '{}'", url);
}
void Vibrate(std::int64_t milliseconds) {
    log::Info("Vibrate {} ms", milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    log::Info("Vibrate {} ms, repeating from {}", fmt::join(pattern, ", "), repeat);
}

}  // namespace engine::platform
