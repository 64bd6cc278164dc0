// The overlay's buttons, and the rewarded views behind them.

#include <algorithm>

#include "core/framework/utilities/list_extension.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "level/level.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/screens/photo/filter_button.h"
#include "ui/screens/photo/ui_photo_filter.h"

namespace game {
namespace {

// An effect of this name is applied without a rewarded offer.
constexpr std::string_view kFreeEffect = "None";
// Relies on RedSaturate being the last type: 5 + 1 = 6.
constexpr int kFilterCount = static_cast<int>(PhotoFilterType::RedSaturate) + 1;
// Filters fill places 0 to 5 and effects follow from 6, which puts this one at 7.
constexpr int kFeaturedButton = kFilterCount + 1;  ///< The second effect.

// The name stays empty when the filter buttons are reported as a whole; a click fills it in.
RewardedOffer FilterOffer(int add, std::string_view name = {}) {
    return {"photo_filter", GameManager::AwardType::photoFilter, std::string(name), 1, add};
}

RewardedOffer EffectOffer(int add, std::string_view name = {}) {
    return {"photo_effect", GameManager::AwardType::photoEffect, std::string(name), 1, add};
}

}  // namespace

// Authored Contrast, BlueTint, Contrast gives six setups: BlueTint at 2, the first Contrast at 4,
// and blanks at 0, 1, 3 and 5. Records can be moved out because the list is this function's own
// copy and each type is looked up once.
std::vector<PhotoSetups::FilterSetup> PhotoSetups::OneFilterSetupPerType(std::vector<FilterSetup> authored) {
    std::vector<FilterSetup> ordered;
    for (int i = 0; i < kFilterCount; ++i) {
        const auto type = static_cast<PhotoFilterType>(i);
        const auto first = std::ranges::find(authored, type, &FilterSetup::filter);
        ordered.push_back(first != authored.end() ? std::move(*first) : FilterSetup{.filter = type});
    }
    return ordered;
}

void UI_PhotoFilter::OnCreated() {
    UI_Overlay::OnCreated();
    // Left as it is when it already holds one setup for each type in order, so that what points into it stays good.
    std::vector<FilterSetup> kept = OneFilterSetupPerType(filters);
    // Compares types only, and lists of different lengths count as unequal, so a surplus duplicate
    // also leads to replacement.
    if (!std::ranges::equal(filters, kept, {}, &FilterSetup::filter, &FilterSetup::filter)) filters = std::move(kept);
}

// The condition turns into 1 or 0. Needs a running level.
int UI_PhotoFilter::GetAdd() const {
    const Level& level = *GameManager::CurrentLevel();
    return !isAvatarMakeover && level.levelType == LevelType::Regular && !level.isUnlockIngredientLevel;
}

void UI_PhotoFilter::SetupAllButtons() {
    std::vector<SetupClass> setups = DescribeButtons();
    MakeBtns(static_cast<int>(setups.size()));
    // Throws unless at least two effects are authored.
    const SetupClass featured = setups.at(kFeaturedButton);
    const SetupClass plain = setups.front();
    // The later place goes first, as removing the front would shift it. With three effects there
    // are nine buttons: two keep fixed places and seven are shuffled.
    setups.erase(setups.begin() + kFeaturedButton);
    setups.erase(setups.begin());
    ListExtension::Shuffle(setups);
    // The plain filter goes in last and so ends up at 0, with the featured effect at 1.
    setups.insert(setups.begin(), featured);
    setups.insert(setups.begin(), plain);

    FilterOffer(GetAdd()).ReportImpression();
    EffectOffer(GetAdd()).ReportImpression();

    for (int i = 0; i < btns.Count(); ++i) SetUpButton(btns[i], setups[i]);
    // Shows the unfiltered photo and resets selectedFilter from an earlier showing; false keeps
    // the closing timer from starting.
    ClickedFilter(btns.begin()[0], PhotoFilterType::None, false);
}

void UI_PhotoFilter::MakeBtns(int count) {
    btnTemplate->object().SetActive(true);
    btns.Clear();
    while (btns.Count() < count) btns.Add(*btnTemplate);
    btnTemplate->object().SetActive(false);
}

std::vector<UI_PhotoFilter::SetupClass> UI_PhotoFilter::DescribeButtons() const {
    std::vector<SetupClass> setups;
    for (int i = 0; i < kFilterCount; ++i) {
        // By place: the list holds one setup for each type, in the order of the types.
        const FilterSetup& filter = filters.at(i);
        setups.push_back({.color = filter.color,
                          .sprite = filter.icon,
                          .isRV = i != 0,
                          .label = filter.name,
                          .isFilter = true,
                          .filterType = static_cast<PhotoFilterType>(i)});
    }
    for (const PFXSetup& each : pfxs) {
        // Looked up by name as SetPfx2 does, so effects sharing a name all show the icon and
        // colour of the first, which is the one that would play.
        const PFXSetup& effect = *ListExtension::Find(pfxs, ListExtension::Named(each.name));
        setups.push_back({.color = effect.color,
                          .sprite = effect.icon,
                          .isRV = true,
                          .label = effect.name,
                          .effectType = effect.name});
    }
    return setups;
}

void UI_PhotoFilter::SetUpButton(FilterButton& btn, const SetupClass& setup) {
    const engine::Ref<FilterButton> ref(btn);
    // The type or name is copied into the callback, because `setup` is gone by the time of a
    // click.
    if (setup.isFilter) {
        btn.Setup(setup, [this, ref, type = setup.filterType] { ClickedFilter(ref, type, true); });
    } else {
        btn.Setup(setup, [this, ref, name = setup.effectType] { ClickedPfx(ref, name, true); });
    }
}

void UI_PhotoFilter::MarkChosen(engine::Ref<FilterButton> btn) const {
    for (const engine::Ref<FilterButton>& other : btns) other->SetSelected(other == btn);
}

void UI_PhotoFilter::ClickedFilter(engine::Ref<FilterButton> btn, PhotoFilterType filterType, bool continueToNext) {
    selectedFilter = filterType;
    if (filterType == PhotoFilterType::None) return SetFilter2(btn, continueToNext);

    const int add = GetAdd();
    engine::log::Error("avatarMakeover: {}", isAvatarMakeover ? "True" : "False");
    engine::log::Error("ADD: {}", add);
    FilterOffer(add, engine::EnumName(filterType)).Take(btn, [this, btn, continueToNext] {
        if (sourceRT) SetFilter2(btn, continueToNext);  // Unless it has closed meanwhile.
    });
}

void UI_PhotoFilter::ClickedPfx(engine::Ref<FilterButton> btn, const std::string& pfxName, bool continueToNext) {
    const int add = GetAdd();
    // SetPfx2 looks the effect up by this name, so it is stored before either path leads there.
    selectedPfxName = pfxName;
    if (pfxName == kFreeEffect) return SetPfx2(btn, continueToNext);

    EffectOffer(add, selectedPfxName).Take(btn, [this, btn, continueToNext] {
        // Close and OnDisabled clear sourceRT, so null means that the showing ended before the
        // offer did.
        if (!sourceRT) return;
        SetPfx2(btn, continueToNext);
        GameManager::Instance()->ssCam->SetEnabled(true);
    });
}

}  // namespace game
