#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace sdk {

/// Puts the native campaign into the raw picture on its object, whenever one is about to show.
class NativeCampaignPlayer : public engine::Component {
public:
    std::shared_ptr<engine::Texture> testPicture;  ///< Stands in for the campaign in a development build.

private:
    void OnCreated() override;

    void Play() const;
};

}  // namespace sdk
