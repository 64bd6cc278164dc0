/*
 * Fills one rung of the rank ladder from a catalogue record and works out, from the player's rank,
 * which state its animator shows. Setup does all of this in one go and keeps the record, the index
 * and whether a rewarded view could be shown. OnFrame compares that with the present availability
 * and runs Setup again when it changes, so the buttons follow it while the ladder is open.
 */
#include "beauty/makeover/rank_up_element.h"

#include "beauty/makeover/ui_rank_up.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/particles/particle_system.h"
#include "sdk/sdk.h"

namespace game {
namespace {

template <class T>
void Enable(const engine::Object& object, bool isEnabled) {
    if (const engine::Ref<T> component = object.GetComponent<T>()) component->SetEnabled(isEnabled);
}

}  // namespace

void RankUp_Element::Describe(engine::Schema<RankUp_Element>& schema) {
    schema.Field("portrait", &RankUp_Element::portrait);
    schema.Field("portraitFrame", &RankUp_Element::portraitFrame);
    schema.Field("rankName", &RankUp_Element::rankName);
    schema.Field("ranknumber", &RankUp_Element::ranknumber);
    schema.Field("currency", &RankUp_Element::currency);
    schema.Field("likes", &RankUp_Element::likes);
    schema.Field("followers", &RankUp_Element::followers);
    schema.Field("collectRV", &RankUp_Element::collectRV);
    schema.Field("collectNoRv", &RankUp_Element::collectNoRv);
    schema.Field("skipRV", &RankUp_Element::skipRV);
    schema.Operation("Focus", &RankUp_Element::Focus);
}

void RankUp_Element::Setup(const CatalogueRecords::PlayerRank& newRank, int newIdx, bool canRv) {
    rank = &newRank;
    idx = newIdx;

    portrait->SetSprite(PlayerData::avatarIconSprite());
    portraitFrame->SetSprite(rank->rankFrame);
    ranknumber->SetText(fmt::format("等级 {}", idx + 1));
    rankName->SetText(rank->rankTitle);
    currency->SetText(fmt::format("${}", rank->currencyReward));
    likes->SetText(fmt::format("<sprite=1> +{}", rank->likeReward));
    followers->SetText(fmt::format("<sprite=0>+{}", rank->followerReward));

    for (const auto& reward : {currency, likes, followers}) reward->object().SetActive(canRv);
    ToggleButton(*collectNoRv, !canRv);
    ToggleButton(*collectRV, canRv);
    ToggleButton(*skipRV, canRv);
    collectNoRv->SetActive(!canRv);
    collectRV->SetActive(canRv);

    // The three flags leave one case open. With held at 3, indices 0 and 1 are collected, 2 is the
    // last rank, 4 and up are locked, and 3 sets none of them, which marks the new rank.
    const int held = PlayerData::PlayerRankIdx();
    isCollected = idx < held - 1;
    isLastRank = idx + 1 == held;
    isLocked = held < idx;
    engine::Animator& anim = *object().GetComponent<engine::Animator>();
    anim.SetBool("Locked", isLocked);
    anim.SetBool("Unlocked", isCollected);
    anim.SetBool("LastRank", isLastRank);
    anim.SetTrigger("Start");
    couldRV = canRv;
    if (canRv && !isLocked && !isCollected && isLastRank) UI_RankUp::Offer().ReportImpression();
}

// Turns off the look, the click, the particles and the children but leaves the object itself
// active. A component that the object lacks is passed over.
void RankUp_Element::ToggleButton(engine::Object& g, bool toggleOn) {
    Enable<engine::Button>(g, toggleOn);
    Enable<engine::Picture>(g, toggleOn);
    Enable<engine::Label>(g, toggleOn);
    if (const auto particles = g.GetComponent<engine::ParticleSystem>()) particles->isEmitting = toggleOn;
    for (const engine::Ref<engine::Object>& child : g.Children()) child->SetActive(toggleOn);
}

void RankUp_Element::OnFrame() {
    // rank is null until the first Setup, so frames before it do nothing. Setup stores canRv in
    // couldRV, so one change leads to one rerun.
    if (const bool canRv = sdk::CanShowRewarded(); rank && canRv != couldRV) Setup(*rank, idx, canRv);
}

void RankUp_Element::Focus() {
    object().GetComponentInParents<UI_RankUp>()->FocusOnRankUp();
}

}  // namespace game
