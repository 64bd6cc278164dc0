#include "ui/screens/campaign/native_controller.h"

#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/gui/raw_picture.h"
#include "engine/render/texture.h"
#include "sdk/native_campaign_player.h"
#include "sdk/sdk.h"
#include "ui/screens/campaign/native_togglers.h"

namespace game {
namespace {

void Trace(std::string_view step) {
    engine::log::Info("#### NativeCampaign:: NativeController:: {}", step);
}

}  // namespace

void NativeController::Describe(engine::Schema<NativeController>& schema) {
    schema.Field("border", &NativeController::border);
    schema.Field("editorVideo", &NativeController::editorVideo);
}

void NativeController::OnCreated() {
    Trace("Created");
    sdk::Campaign().onWillShow.Subscribe(this, &NativeController::OnShow);
    sdk::Campaign().onWillHide.Subscribe(this, &NativeController::OnHide);
    NativeEventToggler::OnToggleNative().Subscribe(this, &NativeController::ToggleNative);
}

void NativeController::OnEnabled() {
    Trace(fmt::format("Enabled, abTest: {}", sdk::Remote().GetInt("abTest", 0)));
    image = object().GetComponent<engine::RawPicture>();
    SetViewShown(false);

    for (const auto& player : object().GetComponents<sdk::NativeCampaignPlayer>()) engine::DestroyComponent(player);
    videoPlayer = nullptr;
    SetupVideoPlayer();
}

void NativeController::SetupVideoPlayer() {
    if (videoPlayer) return;
    Trace("SetupVideoPlayer");
    videoPlayer = object().AddComponent<sdk::NativeCampaignPlayer>();
    videoPlayer->testPicture = editorVideo;
}

void NativeController::ToggleNative(bool show) {
    const bool succeeded = show ? sdk::Campaign().Show("mainScreen") : sdk::Campaign().Hide();
    Trace(fmt::format("ToggleNative -> {} SUCCESS: {}", show ? "SHOW" : "HIDE", succeeded ? "True" : "False"));
    if (!show) OnHide();
}

void NativeController::OnShow() {
    Trace("OnShow");
    SetViewShown(true);
}

void NativeController::OnHide() {
    Trace("OnHide");
    SetViewShown(false);
}

void NativeController::SetViewShown(bool isShown) const {
    if (image) image->SetEnabled(isShown);
    border->SetActive(isShown);
}

}  // namespace game
