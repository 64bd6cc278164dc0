/*
 * Builds a game world on a temporary folder for each test, drives it frame by frame and fails the
 * test on recorded or logged faults. Restart ends the old world, then sets up the new one with its
 * folders, clock, SDK and types; the folder, the log lines and the spawn count carry over. Input
 * methods queue an event and then step, so the world has had a frame with it when they return.
 */
#include "tests/support/world_test.h"

#include <algorithm>

#include "app/game_types.h"
#include "app/resource_folders.h"
#include "engine/assets/resources.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/device/files.h"
#include "engine/device/input.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/time.h"
#include "sdk/local/local_sdk.h"

using namespace engine;

namespace {

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * time::kFramesPerSecond));
}

}  // namespace

WorldTest::WorldTest() {
    // The listener goes in before the first world starts, so that its lines are kept too. It holds
    // this fixture's address, so the destructor takes it out again, but only after EndWorld has
    // counted the last lines.
    log::SetListener([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    Restart();
}

WorldTest::~WorldTest() {
    EndWorld();
    log::SetListener(nullptr);
}

void WorldTest::Restart() {
    EndWorld();
    std::vector<std::string> folders = game::ResourceFolders();
    // The test's own folder goes first, which lets a file from AddFile stand in for a game
    // resource of the same name.
    folders.insert(folders.begin(), folder + "/resources");
    world.emplace(WorldDef{.resourceFolders = folders});
    files::SetDataFolder(folder + "/save");
    wall_clock::Simulate(wall_clock::kSomeDay);
    sdk::ProvideLocalSdk({.ads = sdk::AdsMode::Reward});
    game::AddGameTypes();
}

void WorldTest::EndWorld() {
    if (!world) return;
    for (const Fault& fault : faults::Recorded()) ADD_FAILURE() << "Fault at " << fault.place << ": " << fault.message;
    // Faults can also arise while the world is being destroyed. Those are found by counting the
    // matching log lines before and after the reset.
    const int faultLines = Logged("Fault at ");
    world.reset();
    EXPECT_EQ(Logged("Fault at "), faultLines) << "Ending the world: " << logLines.back();
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step();
}

void WorldTest::RunFor(float seconds) {
    Step(Frames(seconds));
}

bool WorldTest::RunUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame. The last
    // line tests it again, for the case where the final step made it true.
    for (int i = 0; i < Frames(seconds) && !holds(); ++i) Step();
    return holds();
}

void WorldTest::Press(Vec2 position) {
    Service<InputQueue>().Press(position);
    Step();
}

void WorldTest::MoveTo(Vec2 position) {
    Service<InputQueue>().Move(position);
    Step();
}

void WorldTest::Release() {
    InputQueue& finger = Service<InputQueue>();
    // The finger lifts where it is, so a release brings no movement of its own.
    finger.Release(finger.Actual().position);
    Step();
}

void WorldTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

void WorldTest::AddFile(std::string_view fileName, std::string_view contents) {
    temporary.Write("resources/" + std::string(fileName), contents);
}

Ref<Object> WorldTest::Spawn(std::string_view json) {
    // The count makes each name new, even after Restart, when the earlier files are still in the
    // folder.
    const std::string name = "Spawned" + std::to_string(++spawnCount);
    AddFile(name + ".json", json);
    return Instantiate(*resources::LoadTemplate(name));
}

int WorldTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(logLines, [text](const auto& line) { return Contains(line, text); }));
}
