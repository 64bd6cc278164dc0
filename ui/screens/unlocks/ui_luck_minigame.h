#pragma once

#include <string>
#include <vector>

#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"
#include "ui/screens/unlocks/luck_minigame_element.h"

namespace game {

/// Nine boxes, of which one hides a new ingredient and the others coins. Three tries are free.
class UI_LuckMinigame : public UI_Popup {
public:
    struct LuckMinigameData {
        int coinCount = 0;
        std::string ingredientName;  ///< Empty for a box of coins.
    };

    static void Describe(engine::Schema<UI_LuckMinigame>& schema);

    static void ShowLuckMinigame(std::string ingredientToUnlockName);

    bool CanUnlock() const { return unlocksRemaining > 0; }
    /// Counts a try.
    void OnUnlocked();
    /// For a rewarded view.
    void Unlock3More();

    using UI_Popup::Close;
    /// Opens the main panel before it calls `onComplete`.
    void Close(engine::Action onComplete) override;

private:
    static constexpr int kBoxCount = 9;
    static constexpr int kTriesAtATime = 3;

    void OnElementShown() override;
    void OnFrame() override { SetUnlockButtonInteractable(); }

    void FillBoxes();
    void GrantTries();
    void ShowTries() const;
    void SetUnlockButtonInteractable();

    engine::Ref<engine::Picture> ingredientToUnlock;
    engine::Ref<engine::Label> triesLeftText;
    engine::Ref<engine::Button> unlockMoreTries;
    engine::Ref<engine::Object> collect;
    engine::Ref<LuckMinigameElement> template_;

    CloneList<LuckMinigameElement> elements;
    std::vector<LuckMinigameData> data;
    int unlocksRemaining = kTriesAtATime;
    int totalUnlocks = 0;
    std::string ingredientToUnlockName;
    bool didShowImpression = false;
};

}  // namespace game
