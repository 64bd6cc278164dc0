#pragma once

#include "beauty/brush/apply_makeup.h"

namespace engine {
class Picture;
struct Sprite;
}  // namespace engine

namespace game {

/// A place on the shelf: a product that arms the brush, or a lock.
class ApplyMakeUpButtonTemplate : public engine::Component {
public:
    static void Describe(engine::Schema<ApplyMakeUpButtonTemplate>& schema);

    void ShowProduct(const engine::Color& productColor, bool glitters, std::shared_ptr<engine::Sprite> container);
    void ShowLock();
    void Clicked();

    ApplyMakeup::BrushType type = ApplyMakeup::BrushType::lipStick;
    engine::Color color;
    bool glitter = false;

private:
    engine::Ref<engine::Picture> icon;  ///< Takes the product's colour.
    engine::Ref<engine::Picture> containerIcon;
    engine::Ref<engine::Object> glitterIcon;
    engine::Ref<engine::Object> unlocked;  ///< The lock.
    std::shared_ptr<engine::Sprite> selected;
};

}  // namespace game
