#pragma once

#include <vector>

#include "ui/framework/ui_element_base.h"

namespace game {

class AvatarElement;

/// Where the player chooses who stands for them.
class UI_AvatarSelect : public UI_Panel {
public:
    static void Describe(engine::Schema<UI_AvatarSelect>& schema);

    void ClickAvatar(int clickedAvatarID);
    /// Takes over the selected avatar's look and picture.
    void ClickAccept();
    /// Keeps the selection, but neither the look nor the picture.
    void ClickedBack();

private:
    void OnStart() override;

    std::vector<engine::Ref<AvatarElement>> avatars;  ///< In the order of the catalogue's avatar lists.
};

}  // namespace game
