#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Picture;
struct Sprite;
}  // namespace engine

namespace game {

/// A cell of the gallery of ingredients.
class UI_UnlockedIngredientElement : public engine::Component {
public:
    static void Describe(engine::Schema<UI_UnlockedIngredientElement>& schema);

    void ShowUnlocked(std::shared_ptr<engine::Sprite> picture);
    /// An offer shows the video badge in place of `caption`. A caption that names the level which unlocks it has the
    /// level's flag beside it.
    void ShowLocked(std::shared_ptr<engine::Sprite> picture, std::string caption, bool namesLevel, bool showRV,
                    engine::Action onClick);
    /// For every frame, while the gallery is shown: whether the video badge's offer can be had now.
    void FollowOffer() const;

private:
    /// Offline, a cell marked `isRV` cannot be pressed and says so.
    void OnFrame() override;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Label> unlocksAtLevelTxt;
    engine::Ref<engine::Object> levelFlag;
    engine::Ref<engine::Picture> ingredientImg;
    engine::Ref<engine::Picture> rvImg;
    engine::Ref<engine::Picture> rvImgIcon;
    engine::Ref<engine::Picture> noInternet;
    engine::Ref<engine::Object> lockedLook;
    engine::Ref<engine::Object> unlockedLook;
    bool isRV = false;  ///< Whether an offer on it says so when the device is offline.
};

}  // namespace game
