// The row of things to choose from.

#include "beauty/makeover/ui_make_over.h"

#include "beauty/makeover/make_over_controller.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/settings/color_styles.h"
#include "engine/base/log.h"
#include "engine/gui/picture.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/sprite.h"
#include "level/level.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// Child numbers, 0 and 1, within an option's button; both button templates have to keep this
// order.
enum OptionChild { kUnselectedLook, kIcon };

template <class Record>
Names NamesOf(const std::vector<Record>& records) {
    Names names;
    for (const Record& record : records) names.push_back(record.name);
    return names;
}

/// Those of the list called `listName`, or else all of `items`.
template <class Item>
Names Compatible(const std::vector<MeshAssets::MakeOverCompatabilityList>& lists, const std::string& listName,
                 const std::vector<Item>& items) {
    // A name that matches no list is no error: the level then offers everything.
    const auto list = std::ranges::find(lists, listName, &MeshAssets::MakeOverCompatabilityList::name);
    return list == lists.end() ? NamesOf(items) : NamesOf(list->compatableNames);
}

Names LevelOptions(const Level& level, MakeOverStep step) {
    const MeshAssets& all = MeshAssets::Instance();
    if (step == MakeOverStep::Hair)
        return Compatible(all.makeOverHairCompatability, level.makeOverHairCompatabilityName, all.makeOverHair);
    if (step == MakeOverStep::Clothes)
        return Compatible(all.makeOverClothesCompatability, level.makeOverClothesCompatabilityName,
                          all.makeOverClothes);
    // Whatever is not hair or clothes counts as makeup. OnElementShown asks for no options at a
    // level's jewellery step, so that step needs no case here.
    return Compatible(all.makeOverMakeupCompatability, level.makeOverMakeupCompatabilityName, all.makeOverMakeup);
}

/// The one of three that belongs to the step.
template <class T>
const T& ForStep(MakeOverStep step, const T& hair, const T& clothes, const T& makeup) {
    return step == MakeOverStep::Hair ? hair : step == MakeOverStep::Clothes ? clothes : makeup;
}

// Hides by alpha and not by deactivating, because an option's selected look sits on the button's
// own object, which has to stay active for its children and its clicks.
void Show(const engine::Object& picture, bool isShown) {
    picture.GetComponent<engine::Picture>()->SetColor({1, 1, 1, isShown ? 1.0f : 0.0f});
}

}  // namespace

Names UI_MakeOver::OptionNames() const {
    if (!isAvatarMakeover) return LevelOptions(*moc->level(), step);
    if (isAvatarMakeoverSelectBG) {
        Names names;
        for (const auto& picture : ColorStyles::Instance().avatarBgs) names.push_back(picture->Name());
        return names;
    }
    const MeshAssets::PlayerRank& rank = MeshAssets::Instance().GetPlayerRank();
    return NamesOf(ForStep(step, rank.hair, rank.clothes, rank.makeup));
}

std::string UI_MakeOver::SavedChoice() const {
    // A level has no saved choice, so its steps start on the first option.
    if (!isAvatarMakeover) return {};
    if (isAvatarMakeoverSelectBG) return avatarSettings.bg;
    return ForStep(step, avatarSettings.hair, avatarSettings.clothes, avatarSettings.makeup);
}

std::shared_ptr<engine::Sprite> UI_MakeOver::IconOf(const std::string& name) const {
    // Has to come before the switch, since step still holds the value of an earlier form.
    if (isAvatarMakeoverSelectBG) return ColorStyles::GetAvatarBG(name);
    switch (step) {
        case MakeOverStep::Hair: return MeshAssets::GetMakeOverHair(name).icon;
        case MakeOverStep::Clothes: return MeshAssets::GetMakeOverClothes(name).icon;
        case MakeOverStep::Makeup: return MeshAssets::GetMakeOverMakeup(name).icon;
        case MakeOverStep::Jewlery: engine::log::Error("Jewlery not supported, use SetupJewlery");
    }
    return nullptr;
}

// Rebuilds the row, then picks the starting option through ClickedButton, so opening a step also
// dresses the figure, while a background is only highlighted. With the names a, b and c and a
// saved b, option 1 is highlighted and worn.
void UI_MakeOver::SetupButtons(const Names& selectionNames, const std::string& currentSelection) {
    btns.Clear();
    for (const std::string& name : selectionNames) {
        // The count before Add is the new button's index, 0 for the first. The click handler
        // copies index and name, as both loop variables are gone by the time of a click.
        const int idx = btns.Count();
        engine::Button& button = *btns.Add(isAvatarMakeover ? *btnAvatarTemplate : *btnTemplate);
        button.onClick.Subscribe(this, [this, idx, name] {
            isAvatarMakeoverSelectBG ? ClickedButtonBG(idx, name) : ClickedButton(idx, name, true);
        });
        const engine::Object& icon = *button.object().Children().at(kIcon);
        const std::shared_ptr<engine::Sprite> picture = IconOf(name);
        icon.GetComponent<engine::Picture>()->SetSprite(picture);
        if (!isAvatarMakeoverSelectBG) Show(icon, picture != nullptr);
    }
    // Stops before btns[0] and the first name, which an empty list doesn't have.
    if (selectionNames.empty()) return engine::log::Error("No selection names set up???");
    btns[0].object().GetComponentInParents<engine::ScrollView>()->SetNormalizedPosition(0);

    const auto chosen =
        currentSelection.empty() ? selectionNames.begin() : std::ranges::find(selectionNames, currentSelection);
    // A saved name that isn't listed is still worn; index -1 matches no button, so the whole row
    // shows its unselected look.
    if (chosen == selectionNames.end()) return ClickedButton(-1, currentSelection, false);
    ClickedButton(static_cast<int>(chosen - selectionNames.begin()), *chosen, false);
}

void UI_MakeOver::Highlight(int idx) const {
    for (int i = 0; i < btns.Count(); ++i) {
        Show(btns[i].object(), i == idx);
        Show(*btns[i].object().Children().at(kUnselectedLook), i != idx);
    }
}

void UI_MakeOver::ClickedButton(int idx, const std::string& val, bool animate) {
    SoundManager::PlaySound(SoundNames::Pop);
    Highlight(idx);
    // SetupButtons comes here for backgrounds too, to mark the starting one; SelectBG is left to a
    // real click, through ClickedButtonBG.
    if (isAvatarMakeoverSelectBG) return;

    // She poses when the player taps an option for the avatar. The starting choice passes animate
    // as false, and a level's poses come with the confirmation instead.
    const bool poses = animate && isAvatarMakeover;
    switch (step) {
        case MakeOverStep::Hair: return moc->SelectHair(val, poses);
        case MakeOverStep::Clothes: return moc->SelectClothes(val, poses);
        case MakeOverStep::Makeup: return moc->SelectMakeup(val, poses);
        case MakeOverStep::Jewlery: return engine::log::Error("{}", kJewleryIsNoOption);
    }
}

void UI_MakeOver::ClickedButtonBG(int idx, const std::string& val) {
    SoundManager::PlaySound(SoundNames::Pop);
    Highlight(idx);
    moc->SelectBG(val);
}

}  // namespace game
