#pragma once

#include <string>

#include "ui/framework/ui_element_base.h"

namespace engine {
class Picture;
}

namespace game {

class Level;

/// Presents the ingredient that the selected level unlocks: as a gift, or with its special level for a rewarded view.
class UI_UnlockIngredient : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_UnlockIngredient>& schema);

    /// Collects it for free.
    void ClickedUnlokc();
    void ClickedUnlockRV();
    /// The ingredient stays locked.
    void ClickedSkip();
    void StartCustomLevel();

private:
    void OnElementShown() override;

    engine::Ref<engine::Picture> unlockImage;
    engine::Ref<engine::Object> titleNoRV;
    engine::Ref<engine::Object> titleRV;
    engine::Ref<engine::Object> noRVCollect;
    engine::Ref<engine::Object> RVCollect;
    engine::Ref<engine::Object> skip;

    std::string unlockedIngredientName;
    engine::Ref<Level> overrideLevel;  ///< Its special level, if it has one.

    bool isLevelUnlock = false;  ///< Nothing reads it.
};

}  // namespace game
