#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Picture;
struct Sprite;
}  // namespace engine

namespace game {

/// One step on a progress strip: a picture that is grey until the step is done.
class UI_ProgressDotElement : public engine::Component {
public:
    static void Describe(engine::Schema<UI_ProgressDotElement>& schema);

    /// With `addPlus` it shows a plus sign in place of the picture, and is not grey.
    void Setup(std::shared_ptr<engine::Sprite> sprite, bool addPlus, bool playAnim);
    void SetGreyScale(bool greyScale, bool playAnim);

    engine::Ref<engine::Picture> image;
    bool isComplete = false;

private:
    engine::Ref<engine::Picture> bg;
    std::shared_ptr<engine::Sprite> bgIncompleteSprite;
    std::shared_ptr<engine::Sprite> bgCompleteSprite;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> ps;
};

}  // namespace game
