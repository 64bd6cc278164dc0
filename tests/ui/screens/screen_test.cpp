/*
 * Implements the fixture that the screen tests share: it writes a small funnel to files, loads the
 * main scene from them and drives it by taps. Paths are resolved afresh from the canvas on each
 * call, and Click settles the screens afterwards so that the next line of a test sees a finished
 * state. Reports reads back what the local analytics wrote.
 */
#include "tests/ui/screens/screen_test.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/assets/scenes.h"
#include "engine/device/files.h"
#include "engine/gui/label.h"
#include "sdk/local/local_analytics.h"

using namespace engine;
using namespace game;

namespace {

constexpr std::string_view kBaseLevel = R"({"extends": "LevelBases/Lips", "components": {"Level": {
    "ingredientSetups": [{"ingredientType": "Strawberry"}, {"ingredientType": "Crayon"}],
    "clientRequestInfo": {
        "followerRewardAmount": 10, "likesRewardAmount": 4, "currencyRewardAmount": 25, "experienceGain": 40
    }
}}})";

}  // namespace

ScreenTest::ScreenTest() {
    PlayerData::SetFirstPlaythrough(false);
    sdk::LocalAds().SetMode(sdk::AdsMode::Reward);
}

void ScreenTest::StartGame(const std::vector<std::string_view>& levels) {
    AddFile("TestLevel.json", kBaseLevel);
    std::vector<std::string> entries;
    for (const std::string_view fields : levels) {
        // The number is taken before the entry is added, so the levels are named Test0, Test1 and
        // so on in funnel order.
        const std::string name = fmt::format("Levels/Test{}", entries.size());
        AddFile(name + ".json", fmt::format(R"({{"extends": "TestLevel", "components": {{"Level": {}}}}})", fields));
        entries.push_back(fmt::format(R"({{"obj": "@{}"}})", name));
    }
    // The funnel and its levels must be in place before the scene is loaded.
    AddFile("Funnels/Default.json",
            fmt::format(R"({{"type": "LevelFunnel", "levels": [{}]}})", fmt::join(entries, ",")));
    scenes::Load("MainScene");
    Step(2);
    Settle();
}

void ScreenTest::Settle() {
    // Gives an animation that was just asked for time to start; otherwise the count could still be
    // zero.
    Step(2);
    ASSERT_TRUE(RunUntil([] { return CanvasController::AnimationCount() == 0; }));
    Step();
}

Object& ScreenTest::Find(std::string_view path) {
    Ref<Object> found = CanvasController::Instance()->object();
    std::istringstream names{std::string(path)};
    // Each name is looked for at any depth below the last, so a path may leave out the objects
    // between.
    for (std::string name; std::getline(names, name, '/');) found = found->FindDescendant(name);
    return *found;
}

std::string ScreenTest::TextOf(std::string_view path) {
    return Find(path).GetComponentInChildren<Label>()->Text();
}

std::vector<Ref<Object>> ScreenTest::ShownIn(std::string_view path) {
    std::vector<Ref<Object>> children = Find(path).Children();
    // A child that is active itself is still dropped if its parent is hidden.
    std::erase_if(children, [](const Ref<Object>& child) { return !child->IsActiveInTree(); });
    return children;
}

void ScreenTest::Click(Object& button) {
    ASSERT_TRUE(button.IsActiveInTree()) << button.Path();
    Tap(RectTransform::Of(button).ScreenRect().Center());
    Settle();
}

std::vector<std::string> ScreenTest::Reports(std::string_view event) {
    std::vector<std::string> reports;
    std::istringstream lines(files::Read(sdk::LocalAnalytics::kFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The closing quote makes the name match whole: asking for "rv" does not find "rvClicked".
        if (line.find(fmt::format(R"("event":"{}")", event)) != std::string::npos) reports.push_back(line);
    }
    return reports;
}
