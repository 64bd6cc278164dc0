#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// Saves numbered pictures of the screen under "_Game/" in the data folder.
class ScreenShotTool : public engine::Component {
public:
    static void Describe(engine::Schema<ScreenShotTool>& schema);

    /// Takes the first free number. A `path` ends with a slash.
    static void TakeScreenShot(std::string_view screenShotName, std::string_view path);
    static void TakeAScreenShot() { TakeScreenShot({}, {}); }
    void DoTakeScreenShot() { TakeScreenShot(sSName, {}); }

private:
    static constexpr std::string_view kDefaultName = "scrShot_";

    std::string sSName{kDefaultName};
};

}  // namespace game
