#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game/catalogue/catalogue_records.h"
#include "core/game/player/player_data.h"
#include "engine/gui/button.h"
#include "ui/framework/clone_list.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/framework/ui_element_base.h"

namespace engine {
class Label;
class Picture;
class ScrollView;
}  // namespace engine

namespace game {

class MakeOverController;

/// Lists the options of a makeover's step. It has three forms: a level's, which confirms one step after another; the
/// avatar's, with a tab for each; and the list of backgrounds for the avatar's photo. Each opening shows it anew.
class UI_MakeOver : public UI_Overlay {
public:
    static void Describe(engine::Schema<UI_MakeOver>& schema);

    static void Open(MakeOverStep stepToOpen);
    static void OpenAvatar(MakeOverStep stepToOpen, engine::Ref<MakeOverController> ctrl);
    static void OpenAvatarBG(engine::Ref<MakeOverController> ctrl);

    void DisableAllElements();
    void SetSelectedStepImage(MakeOverStep selectedStep);
    void SetSelectedStep(int newStep);
    void ClickedConfirm();
    void ClickedConfirmAvatar();

    // The options (ui_make_over_options.cpp).
    /// An empty `currentSelection` stands for the first name; one that is not listed highlights nothing.
    void SetupButtons(const std::vector<std::string>& selectionNames, const std::string& currentSelection);
    void ClickedButton(int idx, const std::string& val, bool animate);
    void ClickedButtonBG(int idx, const std::string& val);

    // The jewellery (ui_make_over_jewlery.cpp).
    void SetupJewlery();
    void SetupJewleryAvatar();
    void CollectJewlery();
    void CollectJewleryAvatarUnlocked();
    void SkipJewlery();
    std::string jewleryRvId() const { return isAvatarMakeover ? "avatar_jewlery" : "makeover_jewlery"; }
    GameManager::AwardType jewleryRvAdType() const;

    /// An option's own picture is its selected look, its first child the unselected one, and its second the icon.
    CloneList<engine::Button> btns;

private:
    enum class Form { Level, Avatar, AvatarBackground };
    static constexpr std::string_view kJewleryIsNoOption = "Jewlery not supported, use CollectJewlery/SkipJewlery";

    static void OpenAs(Form form, MakeOverStep stepToOpen, engine::Ref<MakeOverController> ctrl);
    void OnElementShown() override;
    void OnFrame() override;

    std::vector<std::string> OptionNames() const;
    std::string SavedChoice() const;
    std::shared_ptr<engine::Sprite> IconOf(const std::string& name) const;
    void Highlight(int idx) const;

    RewardedOffer JewleryOffer(GameManager::AwardType awardType) const;
    void ShowAvatarJewleryButtons() const;
    void AnswerJewlery(bool isWorn);

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Picture> titleIcon;
    engine::Ref<engine::Button> btnTemplate;
    engine::Ref<engine::Button> btnAvatarTemplate;
    engine::Ref<engine::Object> inputBlocker;
    engine::Ref<engine::Object> topUI;
    engine::Ref<engine::Object> makeoverSteps;
    engine::Ref<engine::Object> confirmBtn;  ///< Of the level's form.
    engine::Ref<engine::Object> makeoverStepsAvatar;
    engine::Ref<engine::Object> makeoverStepsAvatarTab;
    engine::Ref<engine::ScrollView> scrollViewport;
    engine::Ref<engine::Picture> confirmImage;
    std::vector<std::shared_ptr<engine::Sprite>> confirmSprites;  ///< For the steps, and for the background.

    // The tabs, by step.
    std::vector<engine::Ref<engine::Picture>> stepProgressImages;
    std::vector<std::shared_ptr<engine::Sprite>> stepSprites;
    std::vector<std::shared_ptr<engine::Sprite>> stepSelectedSprites;

    engine::Ref<engine::Object> makeoverJewlery;
    engine::Ref<engine::Object> makeoverJewleryAvatar;
    engine::Ref<engine::Button> jewleryRVBtn;
    engine::Ref<engine::Object> jewleryAvatarRVBtn;
    engine::Ref<engine::Object> jewleryAvatarSelectBtn;
    engine::Ref<engine::Object> exclusiveOFferText;  ///< Optional.

    // These last for one opening.
    MakeOverStep step = MakeOverStep::Hair;
    bool isAvatarMakeover = false;
    bool isAvatarMakeoverSelectBG = false;
    engine::Ref<MakeOverController> moc;
    PlayerData::AvatarSettings avatarSettings;
    bool isDone = false;  ///< A level's jewellery is answered only once.
};

}  // namespace game
