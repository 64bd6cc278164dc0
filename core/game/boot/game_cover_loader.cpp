/*
 * Fills a loading bar at a random pace and loads the main scene once the bar is full and the
 * remote values have arrived or been given up on. The ready event and the polling routine both set
 * backendReady, and OnFrame waits for whichever comes first.
 */
#include "core/game/boot/game_cover_loader.h"

#include "engine/assets/describe.h"
#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/device/platform.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/scene/time.h"
#include "sdk/sdk.h"

namespace game {
namespace {

constexpr int kMainSceneIndex = 1;
constexpr int kMostPolls = 10;  ///< One a second.
constexpr float kFastestFillPerSecond = 0.3f;
constexpr float kFull = 0.99f;

std::string Group() {
    return sdk::Remote().GetString("mask_level");
}

}  // namespace

void GameCoverLoader::Describe(engine::Schema<GameCoverLoader>& schema) {
    schema.Field("percent", &GameCoverLoader::percent);
    schema.Field("fill", &GameCoverLoader::fill);
}

void GameCoverLoader::OnCreated() {
    engine::platform::RequestFullScreen();
}

void GameCoverLoader::OnEnabled() {
    sdk::Remote().onReady.Subscribe(this, &GameCoverLoader::BackendIsReady);
}

void GameCoverLoader::OnDisabled() {
    sdk::Remote().onReady.Unsubscribe(this);
}

engine::Routine GameCoverLoader::CheckABgroup() {
    // A group that is already there ends the loop without a wait; one that never comes holds the
    // game for about ten seconds at most.
    for (int polls = 0; polls < kMostPolls && Group().empty(); ++polls) co_await engine::Seconds(1);
    backendReady = true;
    engine::log::Error("GAME STARTED WITH GROUP: {} from dash", Group());
}

void GameCoverLoader::OnFrame() {
    if (fillamount < kFull) {
        GrowBar();
    } else if (backendReady) {
        EnterGame();
    }
}

void GameCoverLoader::GrowBar() {
    // Scaled by frame time, so the pace does not depend on the frame rate. At the top speed of 0.3
    // a second, reaching 0.99 takes at least 3.3 seconds.
    fillamount += engine::time::FrameTime() * engine::random::Range(0, kFastestFillPerSecond);
    fill->SetFillAmount(fillamount);
    percent->SetText(fmt::format("{}%", std::ceil(fillamount * 100)));
}

void GameCoverLoader::EnterGame() {
    percent->SetText("100%");
    engine::scenes::Load(kMainSceneIndex);
    sdk::Ads().ShowBanners();
}

}  // namespace game
