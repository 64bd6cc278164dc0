#pragma once

#include "engine/device/platform.h"

namespace game::DeviceVibrator {

using engine::platform::Vibrate;

}  // namespace game::DeviceVibrator
