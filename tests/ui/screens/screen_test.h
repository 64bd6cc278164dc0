#pragma once

#include "core/game/player/player_data.h"
#include "engine/gui/button.h"
#include "sdk/local/local_sdk.h"
#include "tests/support/world_test.h"
#include "ui/framework/canvas_controller.h"

/// The real main scene, played through the pointer. Objects are named by their path from a screen: "Main/Regular".
class ScreenTest : public WorldTest {
protected:
    static constexpr std::string_view kRegular = "{}";
    static constexpr std::string_view kSponsor = R"({"levelType": "Sponsor"})";

    ScreenTest();

    /// Starts the game on a funnel of lipstick levels, each with its own fields over these: two fixed ingredients,
    /// and rewards of 10 followers, 4 likes, 25 coins and 40 experience.
    void StartGame(const std::vector<std::string_view>& levels = {kRegular, kRegular});
    /// Steps until no screen is opening or closing.
    void Settle();

    static engine::Object& Find(std::string_view path);
    static bool IsShown(std::string_view path) { return Find(path).IsActiveInTree(); }
    static std::string TextOf(std::string_view path);
    /// The shown children of an object.
    static std::vector<engine::Ref<engine::Object>> ShownIn(std::string_view path);

    void Click(engine::Object& button);
    void Click(std::string_view path) { Click(Find(path)); }

    /// Each analytics report of that name, as JSON.
    static std::vector<std::string> Reports(std::string_view event);
};
