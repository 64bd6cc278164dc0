#pragma once

#include <fmt/format.h>

#include "beauty/brush/apply_makeup.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "level/client/makeup_application.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"

/// The real main scene and client, with a level that goes straight to the brush.
class BrushTest : public ScreenTest {
protected:
    static game::Level& CurrentLevel() { return *game::GameManager::CurrentLevel(); }
    static game::ApplyMakeup& Brush() { return *game::ApplyMakeup::Current(); }
    static engine::Material& Skin() { return CurrentLevel().face->FaceMaterial(); }

    /// Up to when the camera has reached her. `kind` names a MakeupApplicationType.
    void StartBrushLevel(std::string_view kind) {
        StartGame({fmt::format(R"({{"levelType": "ApplyMakeUp", "makeupApplicationType": "{}"}})", kind)});
        Click("Main/PlainStart");
        RunFor(1.5f);
    }
};
