#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class RawPicture;
}

namespace game {

/// A bare view for trying the native campaign out at any placement. There is one, and it outlasts scenes.
class NativeC : public engine::Component {
public:
    static void Describe(engine::Schema<NativeC>& schema);

    static engine::Ref<NativeC> Instance();

    void Show_NC(std::string_view location) const;
    void Hide_NC() const;

private:
    void OnCreated() override;

    void SetViewShown(bool isShown) const;

    engine::Ref<engine::Object> NativeCampaignBg;
    engine::Ref<engine::RawPicture> NativeCampaignRawImage;
};

}  // namespace game
