// The overlay's buttons, and the rewarded views behind them.

#include "core/framework/utilities/list_extension.h"
#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "level/level.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/screens/photo/filter_button.h"
#include "ui/screens/photo/ui_photo_filter.h"

namespace game {
namespace {

constexpr std::string_view kFreeEffect = "None";
constexpr int kFilterCount = static_cast<int>(PhotoFilterType::RedSaturate) + 1;
constexpr int kFeaturedButton = kFilterCount + 1;  ///< The second effect.
constexpr engine::IVec2 kSampleSize{256};
constexpr int kSampleColumns = 3;
constexpr engine::IVec2 kSampleGrid{kSampleColumns, (kFilterCount + kSampleColumns - 1) / kSampleColumns};

RewardedOffer FilterOffer(int add, std::string_view name = {}) {
    return {"photo_filter", GameManager::AwardType::photoFilter, std::string(name), 1, add};
}

RewardedOffer EffectOffer(int add, std::string_view name = {}) {
    return {"photo_effect", GameManager::AwardType::photoEffect, std::string(name), 1, add};
}

}  // namespace

int UI_PhotoFilter::GetAdd() const {
    const Level& level = *GameManager::CurrentLevel();
    return !isAvatarMakeover && level.levelType == LevelType::Regular && !level.isUnlockIngredientLevel;
}

void UI_PhotoFilter::SetupAllButtons() {
    std::vector<SetupClass> others = DescribeButtons();
    const SetupClass plain = others.front();
    const SetupClass featured = others.at(kFeaturedButton);
    others.erase(others.begin() + kFeaturedButton);
    others.erase(others.begin());
    ListExtension::Shuffle(others);

    FilterOffer(GetAdd()).ReportImpression();
    EffectOffer(GetAdd()).ReportImpression();

    btns.Clear();
    samples = std::make_shared<engine::RenderTexture>(kSampleSize * kSampleGrid);
    AddButton(plain);
    AddButton(featured);
    for (const SetupClass& setup : others) AddButton(setup);
    ClickedFilter(btns[0], PhotoFilterType::None, false);
}

std::vector<UI_PhotoFilter::SetupClass> UI_PhotoFilter::DescribeButtons() const {
    std::vector<SetupClass> setups;
    for (int i = 0; i < kFilterCount; ++i) {
        const auto type = static_cast<PhotoFilterType>(i);
        const FilterSetup& filter = GetFilterSetup(type);
        setups.push_back({.color = filter.color,
                          .sprite = filter.icon,
                          .isRV = type != PhotoFilterType::None,
                          .label = filter.name,
                          .isFilter = true,
                          .filterType = type});
    }
    for (const PFXSetup& effect : pfxs) {
        setups.push_back({.color = effect.color,
                          .sprite = effect.icon,
                          .isRV = effect.name != kFreeEffect,
                          .label = effect.name,
                          .effectType = effect.name});
    }
    return setups;
}

void UI_PhotoFilter::AddButton(const SetupClass& setup) {
    const engine::Ref<FilterButton> btn = btns.Add(*btnTemplate);
    if (setup.isFilter) {
        btn->Setup(setup, {samples, DrawSample(setup.filterType)},
                   [this, btn, type = setup.filterType] { ClickedFilter(btn, type, true); });
    } else {
        btn->Setup(setup, {}, [this, btn, name = setup.effectType] { ClickedPfx(btn, name, true); });
    }
}

engine::Rect UI_PhotoFilter::DrawSample(PhotoFilterType filter) const {
    const int index = static_cast<int>(filter);
    const engine::Vec2 corner =
        engine::Vec2(index % kSampleColumns, index / kSampleColumns) * engine::Vec2(kSampleSize);
    const engine::Rect area{corner.x, corner.y, static_cast<float>(kSampleSize.x), static_cast<float>(kSampleSize.y)};
    engine::BlitInto(*sourceRT, *samples, area, GetFilterSetup(filter).mat.get());
    const engine::Vec2 size(samples->Size());
    return engine::Rect::FromCorners(area.Min() / size, area.Max() / size);
}

void UI_PhotoFilter::MarkChosen(engine::Ref<FilterButton> btn) const {
    for (const engine::Ref<FilterButton>& other : btns) other->SetSelected(other == btn);
}

void UI_PhotoFilter::ClickedFilter(engine::Ref<FilterButton> btn, PhotoFilterType filterType, bool continueToNext) {
    const engine::Action apply = [this, btn, filterType, continueToNext] {
        if (!sourceRT) return;  // It has closed meanwhile.
        selectedFilter = filterType;
        SetFilter2(btn, continueToNext);
    };
    if (filterType == PhotoFilterType::None) return apply();

    engine::log::Error("avatarMakeover: {}", isAvatarMakeover ? "True" : "False");
    engine::log::Error("ADD: {}", GetAdd());
    FilterOffer(GetAdd(), engine::EnumName(filterType)).Take(btn, apply);
}

void UI_PhotoFilter::ClickedPfx(engine::Ref<FilterButton> btn, const std::string& pfxName, bool continueToNext) {
    const engine::Action apply = [this, btn, pfxName, continueToNext] {
        if (!sourceRT) return;
        selectedPfxName = pfxName;
        SetPfx2(btn, continueToNext);
    };
    if (pfxName == kFreeEffect) return apply();

    EffectOffer(GetAdd(), pfxName).Take(btn, apply);
}

}  // namespace game
