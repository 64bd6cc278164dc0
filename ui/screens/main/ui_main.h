#pragma once

#include <vector>

#include "ui/framework/ui_element_base.h"
#include "ui/screens/main/igredient_icon_element.h"

namespace engine {
class Label;
class Material;
}  // namespace engine

namespace game {

/// The screen between levels: the request of the loaded level's client, and the way to start it.
class UI_Main : public UI_Panel {
public:
    static void Describe(engine::Schema<UI_Main>& schema);

    void ClickedStartLevel();
    /// The start that costs a rewarded view, for a level of any type.
    void StartSponsorLevel();
    /// Passes over the loaded level.
    void SkipSponsor();
    void ClickedSettings();
    void ClickedAvatarSelect();
    void MoreAppsClicked();
    void ClickedLevelSelect();
    /// The level list again, but as a start, which keeps the loaded level from being skipped.
    void ClickedStartBonusLevel();
    void ClickedUnlockedIngredients();
    void ClickedSales();

    void SetUpClientInfo();
    /// Acts on the first thing that is due before the loaded level.
    void CheckForPopups();
    /// While one of these screens is up, nothing else that is due is begun.
    bool hasOverlayOpen() const;
    /// Presents the selected level's new ingredient, once.
    void CheckUnlock();
    void CheckForCollectableSales() const;
    void LevelUp();
    void StartLevelRVTracking();
    void ResumeAnimations();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnElementShown() override;
    void OnLateFrame() override { CheckForCollectableSales(); }

    void PauseAnimations();
    static bool HasPendingUnlock();
    void CloseAndStartLevel();
    void ShowUnlockProgress();
    engine::Routine AnimateUnlockFill(float target);

    void ResetCard();
    void ShowLayout(engine::Ref<engine::Object> layout);
    void ShowFestiveLayout(engine::Ref<engine::Object> layout, const std::shared_ptr<engine::Material>& wall);
    /// The regular card with `icon` in place of the request, and `start` as its button.
    void ShowPlainCard(engine::Ref<engine::Object> icon, engine::Ref<engine::Object> start);
    void ShowPeelMaskCard(const Level& level);

    // Layouts, of which one shows.
    engine::Ref<engine::Object> regularLayout;
    engine::Ref<engine::Object> sponsorLayout;
    engine::Ref<engine::Object> bonusLevelLayout;
    engine::Ref<engine::Object> shoppingLevelLayout;
    engine::Ref<engine::Object> customerServiceLevelLayout;
    engine::Ref<engine::Object> revengeLevelLayout;
    engine::Ref<engine::Object> vipClient;
    engine::Ref<engine::Object> sponsorBG;
    engine::Ref<engine::Object> tint;

    // The regular card.
    engine::Ref<engine::Picture> clientRequestAvatar;
    engine::Ref<engine::Picture> bodyPartIcon;
    engine::Ref<engine::Label> clientText;
    engine::Ref<engine::Object> regularSpeechBubble;
    engine::Ref<engine::Object> peelMaskBG;
    engine::Ref<engine::Object> peelMaskIcon;
    engine::Ref<engine::Object> bonusIcon;
    engine::Ref<engine::Object> makeOverIcon;
    engine::Ref<engine::Object> makeOverSpeechBubble;
    engine::Ref<engine::Object> applyMakeUpIcon;
    engine::Ref<engine::Object> applyMakeUpText;
    engine::Ref<engine::Object> availableIndgredientsGroup;
    engine::Ref<IgredientIconElement> availableIngredientTemplate;
    engine::Ref<engine::Object> startButton;
    engine::Ref<engine::Object> applyMakeUpButton;
    engine::Ref<engine::Object> bonusButtonABTest;
    engine::Ref<engine::Object> startButtonMakeOver;  ///< The rewarded start; its first button needs a connection.

    // The revenge and VIP cards.
    engine::Ref<engine::Picture> revengeClient;
    engine::Ref<engine::Picture> revengeBully;
    engine::Ref<engine::Object> revengeStartBtn;
    engine::Ref<engine::Object> revengeStartRvBtn;

    // The way to the next new ingredient.
    engine::Ref<engine::Object> unlockNewItem;
    engine::Ref<engine::Picture> unlockFill;
    engine::Ref<engine::Picture> unlockImage;
    engine::Ref<engine::Label> percent;

    engine::Ref<engine::Picture> avatarImage;
    engine::Ref<engine::Object> MoreAppsBtn;
    engine::Ref<engine::Object> salesBtn;
    engine::Ref<engine::Object> collectionBtn;
    engine::Ref<engine::Object> collectNotifyIcon;

    IngredientIcons availableIngredientIcons;
    std::vector<engine::Ref<engine::Animator>> allAnims;

    // These last for one showing.
    bool isSponsorLevel = false;
    bool isBonusLevel = false;
    bool clickedStart = false;
    bool hasTrackedRVImpression = false;
};

}  // namespace game
