#pragma once

#include "engine/base/event.h"
#include "engine/math/geometry.h"
#include "ui/screens/photo/photo_setups.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace game {

/// One choice of the photo overlay. It can be pressed only while the device is online, and its pictures and name take
/// the colour of its state: the normal colour while it can be pressed, else the disabled one.
class FilterButton : public engine::Component {
public:
    static void Describe(engine::Schema<FilterButton>& schema);

    void Setup(const PhotoSetups::SetupClass& setup, engine::Action onChosen);
    void SetSelected(bool isSelected);
    void Choose() { onChosen(); }

private:
    void OnFrame() override;
    void Recolor() const;

    engine::Color normalColor = engine::kWhite;
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    engine::Ref<engine::Button> b;
    engine::Ref<engine::Picture> icon;
    engine::Ref<engine::Picture> selectedIcon;
    engine::Ref<engine::Picture> rvIcon;
    engine::Ref<engine::Label> filterName;

    engine::Action onChosen;
    engine::Color iconTint = engine::kWhite;  ///< The choice's own colour.
    bool isSelected = false;
};

}  // namespace game
