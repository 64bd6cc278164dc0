#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Picture;
struct Sprite;
}  // namespace engine

namespace game {

/// One portrait of the avatar picker. It refreshes whenever the player's data changes.
class AvatarElement : public engine::Component {
public:
    static void Describe(engine::Schema<AvatarElement>& schema);

    void SetUp();

    bool isSelected = false;

private:
    /// Each time: a portrait enabled twice refreshes twice for each change.
    void OnEnabled() override;

    engine::Ref<engine::Object> selectionFrame;
    engine::Ref<engine::Object> checkMark;
    std::shared_ptr<engine::Sprite> selectedFrame;
    std::shared_ptr<engine::Sprite> deSelectedFrame;
    engine::Ref<engine::Picture> portraitImage;  ///< Shows one of the two frames.
};

}  // namespace game
