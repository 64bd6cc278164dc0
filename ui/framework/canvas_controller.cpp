/*
 * Works out the safe area of the screen and refits the canvas whenever the screen size changes.
 * OnFrame compares the size with that of the last fit. A fit resets the scaler and leaves the area
 * in LastFit, from where the static safeAreaRect reads it.
 */
#include "ui/framework/canvas_controller.h"

#include <array>

#include "engine/device/platform.h"
#include "engine/device/screen.h"

namespace game {
namespace {

constexpr auto kNotchedModels = std::to_array<std::string_view>(
    {"iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8", "iPhone12,1", "iPhone12,3", "iPhone12,5", "iPhone12,8",
     "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4"});
constexpr auto kUncutModels = std::to_array<std::string_view>({"iPhone7,1", "iPhone8,2"});

// Left, bottom, right and top, on a screen whose long side is kNotchedScreenLength.
const engine::Vec4 kPortraitInsets{16, 34, 16, 44};
const engine::Vec4 kLandscapeInsets{44, 16, 44, 16};
constexpr float kNotchedScreenLength = 812;

// A service and not a member, so that safeAreaRect needs no controller instance.
struct LastFit {
    engine::Rect safeArea;
};

bool IsOneOf(const auto& models) {
    return std::ranges::count(models, engine::platform::DeviceModel()) > 0;
}

engine::Rect SafeAreaOf(engine::Vec2 size) {
    const engine::Rect whole = engine::Rect::FromCorners({}, size);
    if (IsOneOf(kNotchedModels)) {
        // The insets grow with the long side: 1125 by 2436 gives a scale of 3, so portrait insets
        // of 48, 102, 48 and 132 pixels. A square screen counts as portrait.
        const float scale = std::max(size.x, size.y) / kNotchedScreenLength;
        return engine::Inset(whole, (size.x > size.y ? kLandscapeInsets : kPortraitInsets) * scale);
    }
    return IsOneOf(kUncutModels) ? whole : engine::screen::SafeArea();
}

}  // namespace

engine::Rect CanvasController::safeAreaRect() {
    return engine::Service<LastFit>().safeArea;
}

void CanvasController::OnFrame() {
    if (resolution != engine::screen::Size()) MakeCanvasFitIPhoneX();
}

void CanvasController::MakeCanvasFitIPhoneX() {
    // Stored at once, so OnFrame stays idle until the size changes again.
    resolution = engine::screen::Size();
    if (narrowViewScaler) {
        narrowViewScaler->SetAnchors(engine::Anchors::Stretched());
        narrowViewScaler->transform().SetLocalScale(engine::Vec3(1));
        narrowViewScaler->SetAnchoredPosition({});
        narrowViewScaler->SetExtraSize({});
    }
    engine::Service<LastFit>().safeArea = SafeAreaOf(resolution);
}

}  // namespace game
