#pragma once

#include "engine/base/event.h"
#include "engine/math/geometry.h"
#include "ui/screens/photo/photo_setups.h"

namespace engine {
class Button;
class Label;
class Picture;
class RawPicture;
class Texture;
}  // namespace engine

namespace game {

/// One choice of the photo overlay. A rewarded one can be pressed only while the device is online.
class FilterButton : public engine::Component {
public:
    static void Describe(engine::Schema<FilterButton>& schema);

    /// `sample` is optional: a small copy of the photo as this choice would leave it.
    /// A part of a texture: the button's small picture.
    struct Sample {
        std::shared_ptr<engine::Texture> texture;
        engine::Rect uv{0, 0, 1, 1};
    };

    void Setup(const PhotoSetups::SetupClass& setup, Sample sample, engine::Action onChosen);
    void SetSelected(bool isSelected) const;
    void Choose() { onChosen(); }

private:
    void OnFrame() override;

    engine::Ref<engine::Button> b;
    engine::Ref<engine::Picture> icon;
    engine::Ref<engine::Picture> selectedIcon;
    engine::Ref<engine::Picture> rvIcon;
    engine::Ref<engine::Label> filterName;
    engine::Ref<engine::RawPicture> preview;

    engine::Action onChosen;
    bool isRV = false;
};

}  // namespace game
