#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class RawPicture;
class Texture;
}  // namespace engine

namespace sdk {
class NativeCampaignPlayer;
}

namespace game {

/// The main screen's view of the native campaign. It starts hidden, and shows when the SDK says so.
class NativeController : public engine::Component {
public:
    static void Describe(engine::Schema<NativeController>& schema);

    void ToggleNative(bool show);
    void OnShow();
    void OnHide();
    void SetupVideoPlayer();

private:
    void OnCreated() override;
    void OnEnabled() override;

    void SetViewShown(bool isShown) const;

    engine::Ref<engine::Object> border;
    std::shared_ptr<engine::Texture> editorVideo;  ///< Optional: what a development build shows instead.
    engine::Ref<engine::RawPicture> image;
    engine::Ref<sdk::NativeCampaignPlayer> videoPlayer;

    bool nativeStatus = false;  ///< Nothing reads it.
};

}  // namespace game
