#include "ui/screens/campaign/native_c.h"

#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/gui/raw_picture.h"
#include "engine/scene/scene.h"
#include "sdk/sdk.h"

namespace game {
namespace {

struct TrialView {
    engine::Ref<NativeC> instance;
};

}  // namespace

void NativeC::Describe(engine::Schema<NativeC>& schema) {
    schema.Field("NativeCampaignBg", &NativeC::NativeCampaignBg);
    schema.Field("NativeCampaignRawImage", &NativeC::NativeCampaignRawImage);
}

engine::Ref<NativeC> NativeC::Instance() {
    return engine::Service<TrialView>().instance;
}

void NativeC::OnCreated() {
    if (Instance()) return engine::Destroy(object());
    engine::Service<TrialView>().instance = this;
    engine::KeepAcrossSceneLoads(object());
    NativeCampaignBg->SetActive(false);
}

void NativeC::Show_NC(std::string_view location) const {
    engine::log::Info("TEST:: NativeCampaignController: Show at {}", location);
    if (sdk::Campaign().Show(location)) SetViewShown(true);
}

void NativeC::Hide_NC() const {
    engine::log::Info("TEST:: NativeCampaignController: Hide");
    SetViewShown(false);
    sdk::Campaign().Hide();
}

void NativeC::SetViewShown(bool isShown) const {
    engine::Color color = NativeCampaignRawImage->GetColor();
    color.a = isShown ? 1 : 0;
    NativeCampaignRawImage->SetColor(color);
    NativeCampaignBg->SetActive(isShown);
}

}  // namespace game
