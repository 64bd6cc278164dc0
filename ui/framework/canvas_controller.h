#pragma once

#include "ui/framework/canvas_controller_base.h"
#include "ui/framework/screen_names.h"

namespace game {

/// The game's screen manager. Its screens are listed in data/UI/Canvas.json.
class CanvasController : public CanvasControllerBase<CanvasController, Panels, Popups, Overlays> {
public:
    using Panels = game::Panels;
    using Popups = game::Popups;
    using Overlays = game::Overlays;

    /// In pixels, as of the last fit.
    static engine::Rect safeAreaRect();

private:
    void OnStart() override { MakeCanvasFitIPhoneX(); }
    void OnFrame() override;

    void MakeCanvasFitIPhoneX();

    engine::IVec2 resolution;
};

}  // namespace game
