/*
 * Captures the screen as a PNG under the lowest number whose file does not exist yet.
 */
#include "ui/debug/screen_shot_tool.h"

#include <fmt/format.h>

#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/device/files.h"
#include "engine/render/device.h"

namespace game {
namespace {

// With 001 to 998 all taken, nothing is written.
constexpr int kLastNumber = 998;

}  // namespace

void ScreenShotTool::Describe(engine::Schema<ScreenShotTool>& schema) {
    schema.Field("sSName", &ScreenShotTool::sSName);
    schema.Operation("DoTakeScreenShot", &ScreenShotTool::DoTakeScreenShot);
}

void ScreenShotTool::TakeScreenShot(std::string_view screenShotName, std::string_view path) {
    const std::string_view name = screenShotName.empty() ? kDefaultName : screenShotName;
    for (int number = 1; number <= kLastNumber; ++number) {
        // The defaults give "_Game/scrShot_001.png" first. The search restarts at 1 on each call,
        // so the number of a deleted picture is used again.
        const std::string file = fmt::format("_Game/{}{}{:03}.png", path, name, number);
        if (engine::files::Exists(file)) continue;
        engine::files::Write(file, engine::Service<engine::RenderDevice>().CaptureScreen().ToPng());
        return;
    }
}

}  // namespace game
