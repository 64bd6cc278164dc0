#pragma once

#include "core/game/catalogue/catalogue_records.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// One rung of the ladder. Its animator shows it as locked, collected, just left behind, or new and on offer.
class RankUp_Element : public engine::Component {
public:
    static void Describe(engine::Schema<RankUp_Element>& schema);

    void Setup(const CatalogueRecords::PlayerRank& newRank, int newIdx, bool canRv);
    static void ToggleButton(engine::Object& g, bool toggleOn);
    /// For its animation: scrolls the ladder to the new rank.
    void Focus();

private:
    void OnFrame() override;

    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Picture> portraitFrame;
    engine::Ref<engine::Label> rankName;
    engine::Ref<engine::Label> ranknumber;
    engine::Ref<engine::Label> currency;
    engine::Ref<engine::Label> likes;
    engine::Ref<engine::Label> followers;
    engine::Ref<engine::Object> collectRV;
    engine::Ref<engine::Object> collectNoRv;
    engine::Ref<engine::Object> skipRV;

    const CatalogueRecords::PlayerRank* rank = nullptr;  ///< In the catalogue, which outlives every screen.
    int idx = 0;
    bool isLocked = false;
    bool isCollected = false;
    bool isLastRank = false;
    bool couldRV = false;
};

}  // namespace game
