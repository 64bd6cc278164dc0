/*
 * Plays the makeover through its real screens: a level's client goes through hair, clothes, makeup
 * and jewels, and a rank-up offer opens the same overlay for the player's avatar. The tests press
 * buttons, run frames until a panel shows, and compare the meshes that are active on the figure
 * with what PlayerData holds. The last test presses nothing and walks the catalogue, to see that
 * its names resolve and that the figures have meshes for them. Player data, the advertisement mode
 * and the current level are shared state, so helpers set them in a fixed order around the opening
 * of the main panel.
 */
#include <gmock/gmock.h>

#include "beauty/makeover/make_over_client.h"
#include "beauty/makeover/make_over_controller.h"
#include "beauty/makeover/ui_make_over.h"
#include "beauty/makeover/ui_progress_dots_make_over.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/animation/animator.h"
#include "engine/device/screen.h"
#include "engine/gui/button.h"
#include "engine/gui/picture.h"
#include "engine/gui/pointer.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"

using namespace engine;
using namespace game;
using sdk::AdsMode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of the list and reads each part's own active flag. An empty result means that
// nothing of the list is worn; more than one name means that a mesh was left on beside the chosen
// one.
Names Shown(const MakeOverClient::Parts& parts) {
    Names names;
    for (const Ref<Object>& part : parts) {
        if (part->IsActive()) names.push_back(part->Name());
    }
    return names;
}

// Takes any range whose elements have a `name`, so one function serves hair, clothes, makeup and
// the compatibility lists alike.
template <class Records>
Names NamesOf(const Records& records) {
    Names names;
    for (const auto& record : records) names.push_back(record.name);
    return names;
}

class MakeoverTest : public ScreenTest {
protected:
    static UI_MakeOver& Screen() { return *CanvasController::Instance()->GetOverlay<UI_MakeOver>(); }
    // `at` throws when no client is in the scene, so this may be called only once the makeover is
    // open.
    static MakeOverClient& Client() { return *FindComponents<MakeOverClient>().at(0); }

    // A choice counts as selected when its button's own picture is not fully transparent.
    // Returning all such indices, in rising order, lets a test tell no selection from two at once.
    static std::vector<int> Selected() {
        std::vector<int> selected;
        for (int i = 0; i < Screen().btns.Count(); ++i) {
            if (Screen().btns[i].object().GetComponent<Picture>()->GetColor().a > 0) selected.push_back(i);
        }
        return selected;
    }

    // The makeup list is named after nothing in the catalogue on purpose: the first test counts on
    // all makeups being offered for it. An ASSERT that fails in here leaves only this helper, so
    // the calling test goes on with the failure recorded.
    void StartMakeoverLevel() {
        StartGame({R"({"levelType": "MakeOver", "makeOverInfluencerName": "MakeoverZuri",
                       "makeOverHairCompatabilityName": "Picnic", "makeOverClothesCompatabilityName": "Picnic",
                       "makeOverMakeupCompatabilityName": "Unheard of"})",
                   kRegular});
        Click("OptionalStart/Start");
        ASSERT_TRUE(RunUntil([] { return IsShown("Overlays/MakeOver"); }));
        Settle();
    }

    // Three calls take a level through hair, clothes and makeup and leave it at the jewels, which
    // have buttons of their own.
    void Confirm() {
        Click("LevelSteps/Confirm");
        RunFor(1);
        Settle();
    }

    /// Until the new rank's offer is open.
    void RiseTo(int rank) {
        // The rank starts one below the goal and the experience lands exactly on the goal's
        // threshold, so opening the main panel brings the rise. RiseTo(5) stores index 4 and then
        // gives the requiredXP of entry 5. The rank must be at least 1, as 0 would store -1.
        PlayerData::SetPlayerRankIdx(rank - 1);
        StartGame();
        PlayerData::SetPlayerExperince(MeshAssets::Instance().PlayerRanks().at(rank).requiredXP);
        CanvasController::Instance()->Open(Panels::Main);
        RunFor(3);
    }

    // The row is picked by the rank index at the time of the call, so the shown rungs have to run
    // one per rank, beginning with rank 0. Once the rank changes, the same call leads to another
    // row.
    static Object& OnOffer(std::string_view button) {
        return *ShownIn("RankUp/Rungs").at(PlayerData::PlayerRankIdx())->FindDescendant(button);
    }

    void TakeOffer() {
        Click(OnOffer("Collect"));
        RunFor(1);
    }
};

TEST_F(MakeoverTest, ALevelDressesItsClientStepByStepAndLeavesTheAvatarsLookAlone) {
    StartMakeoverLevel();
    EXPECT_THAT(Selected(), ElementsAre(0));
    EXPECT_THAT(Shown(Client().jewels), IsEmpty());
    Click(Screen().btns[1].object());
    EXPECT_THAT(Selected(), ElementsAre(1));
    EXPECT_THAT(Shown(Client().hairMeshes), ElementsAre("Braids"));
    // Time for a pose to begin, had the choice asked for one; checked at once, the state would
    // prove little.
    RunFor(0.2f);
    EXPECT_EQ(Client().object().GetComponent<Animator>()->CurrentState(), "Idle") << "a level's choice has no pose";

    Confirm();
    EXPECT_EQ(TextOf("Overlays/MakeOver/Ribbon"), "选择衣服");
    // One confirm completes one dot: the first is done, while the step now open is not.
    EXPECT_TRUE(UI_ProgressDotsMakeOver::InOverlay().dots[0].isComplete);
    EXPECT_FALSE(UI_ProgressDotsMakeOver::InOverlay().dots[1].isComplete);
    Click(Screen().btns[1].object());
    EXPECT_THAT(Shown(Client().topClothesMeshes), ElementsAre("Camisole"));
    EXPECT_THAT(Shown(Client().bottomClothesMeshes), ElementsAre("Ruffles"));

    Confirm();
    const auto& makeups = MeshAssets::Instance().makeOverMakeup;
    EXPECT_EQ(Screen().btns.Count(), makeups.size()) << "a list that is missing offers the whole catalogue";
    Click(Screen().btns[2].object());
    // Compares a colour rather than the material itself, so it holds whether the head wears the
    // catalogue's material or one with the same values.
    EXPECT_EQ(Client().headMr->SharedMaterial()->GetColor("_ColLips"), makeups[2].makeupMat->GetColor("_ColLips"));

    Confirm();
    // One confirm too many, called directly while the jewels are open, must not end that step: its
    // unlock button is pressed next.
    Screen().ClickedConfirm();
    Click("LevelJewels/Unlock");
    // Skipping after the unlock must not take the jewels off again. Shown never returns more than
    // the list holds, so equal sizes below mean that each piece is worn.
    Screen().SkipJewlery();
    EXPECT_EQ(Shown(Client().jewels).size(), Client().jewels.size());
    ASSERT_TRUE(RunUntil([] { return IsShown("GameOver") && !IsShown("Overlays/MakeOver"); }));

    const PlayerData::AvatarSettings look = PlayerData::avatarSettingsGet();
    EXPECT_TRUE(look.jewleryOn && look.jewleryUnlocked);
    // The joined string is empty only if all three names are, so one comparison shows that nothing
    // the client wore was saved for the avatar.
    EXPECT_EQ(look.hair + look.clothes + look.makeup, "");
}

TEST_F(MakeoverTest, ALevelCanBePausedAndFinishedWithoutAConnection) {
    StartMakeoverLevel();
    // The connection goes only now, with the level already running, so the start itself is not
    // part of what is tested.
    sdk::LocalAds().SetMode(AdsMode::Offline);
    Click("Ingame/Pause");
    // The pause holds the time: a step confirmed now would wait behind a blocker that also covers the popup.
    Click("LevelSteps/Confirm");
    EXPECT_FALSE(UI_ProgressDotsMakeOver::InOverlay().dots[0].isComplete);
    Click("Popups/Settings/Close");
    ASSERT_FALSE(IsShown("Popups/Settings"));

    // No choice is pressed: each step is confirmed with what it had selected on opening.
    for (int step = 0; step < 3; ++step) Confirm();
    // Without a connection no video can pay for the jewels, so the unlock is disabled and
    // declining is the way on.
    EXPECT_FALSE(Find("LevelJewels/Unlock").GetComponent<Button>()->IsInteractable());
    Click("LevelJewels/NoThanks");
    EXPECT_THAT(Shown(Client().jewels), IsEmpty());
    EXPECT_TRUE(RunUntil([] { return IsShown("GameOver"); }));
    EXPECT_FALSE(PlayerData::avatarSettingsGet().jewleryUnlocked);
}

TEST_F(MakeoverTest, ARankUpPaysOnceAndItsMakeoverIsKeptOverARestart) {
    // The width the avatar's picture must have afterwards, both in the top bar and in the icon
    // read back after the restart.
    constexpr int kPhotoSize = 1024;
    RiseTo(1);
    TakeOffer();
    // Stays set while the avatar is being dressed and must be cleared by the time the main panel
    // is back, which is checked below.
    EXPECT_TRUE(GameManager::isAvatarMakeOver());

    Click(Screen().btns[1].object());
    Click("ClothesTab");
    Click(Screen().btns[1].object());
    Click("JewelsTab");
    Click("AvatarJewels/Unlock");
    Click("AvatarJewels/Wear");
    const Object& backdrop = *GameManager::CurrentLevel()->object().FindDescendant("PhotoBackdrop");
    EXPECT_FALSE(backdrop.IsActive()) << "the saved background is only highlighted";
    Click(Screen().btns[2].object());
    EXPECT_TRUE(backdrop.IsActive());
    Click("AvatarConfirm");
    ASSERT_TRUE(RunUntil([] { return IsShown("PhotoFilter"); }));
    Settle();
    // Declining a filter must not lose the photo: its width is checked right after and again after
    // the restart.
    Click("PhotoFilter/NoThanks");
    ASSERT_TRUE(RunUntil([] { return IsShown("Main"); }));
    Settle();

    EXPECT_FALSE(GameManager::isAvatarMakeOver());
    EXPECT_THAT(FindComponents<MakeOverController>(), IsEmpty());
    EXPECT_EQ(Find("Main/TopBar/Avatar/Face").GetComponent<Picture>()->GetSprite()->rect.width, kPhotoSize);

    // What is read from here on has to come from saved data, not from objects that the makeover
    // left in memory.
    Restart();
    const MeshAssets::PlayerRank& rank = MeshAssets::Instance().PlayerRanks()[1];
    // The player began with nothing, so the totals must equal one reward exactly. A second
    // payment, on the restart for instance, would double them.
    EXPECT_EQ(std::tuple(PlayerData::Currency(), PlayerData::FollowerCount(), PlayerData::LikesCount()),
              std::tuple(rank.currencyReward, rank.followerReward, rank.likeReward));
    EXPECT_EQ(PlayerData::avatarIconSprite()->rect.width, kPhotoSize);
    const PlayerData::AvatarSettings look = PlayerData::avatarSettingsGet();
    // Index 1 matches the second button pressed on the hair and clothes tabs, and Starlight is the
    // third background.
    EXPECT_EQ(Names({look.hair, look.clothes, look.bg}), Names({rank.hair[1].name, rank.clothes[1].name, "Starlight"}));
    EXPECT_TRUE(look.jewleryOn);
}

TEST_F(MakeoverTest, ASavedChoiceThatTheRankDoesNotListSelectsNothing) {
    // Saved before RiseTo starts the game, so that the makeover opens with it already in place.
    PlayerData::avatarSettingsSet({.hair = "FrostBraids"});
    RiseTo(1);
    TakeOffer();
    // No button is lit, yet the figure is not left bald, and merely opening the screen does not
    // overwrite the saved name.
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_THAT(Shown(Client().hairMeshes), ElementsAre("Braids"));
    EXPECT_EQ(PlayerData::avatarSettingsGet().hair, "FrostBraids");
}

// One way of leaving the offer without watching a video: the advertisement mode, the button
// pressed under it and the rank risen to.
struct WayOut {
    AdsMode ads;
    const char* button;
    int rank;
};

class RankUpTest : public MakeoverTest, public testing::WithParamInterface<WayOut> {};

TEST_P(RankUpTest, WithoutAViewItLeadsToTheMainPanelUnpaid) {
    RiseTo(GetParam().rank);
    // The mode changes while the offer is already open, so its buttons have to follow; the run
    // after it gives them time for that.
    sdk::LocalAds().SetMode(GetParam().ads);
    RunFor(2.5f);
    Click(OnOffer(GetParam().button));
    EXPECT_TRUE(RunUntil([] { return IsShown("Main") && !IsShown("RankUp"); }));
    // A new game starts at zero, so any payment at all would show here.
    EXPECT_EQ(PlayerData::Currency(), 0);
}

// Reward with Skip shows that a video merely on hand pays nothing, Decline with Collect that a
// refused one does not either. The button's name becomes the end of the test's name, so it must be
// unique and made of letters or digits.
INSTANTIATE_TEST_SUITE_P(Makeover, RankUpTest,
                         testing::Values(WayOut{AdsMode::Reward, "Skip", 1}, WayOut{AdsMode::Decline, "Collect", 5},
                                         WayOut{AdsMode::Offline, "Continue", 9}),
                         [](const auto& info) { return std::string(info.param.button); });

// A finger may leave the ladder anywhere, but it glides back to the offer, which would otherwise be out of reach.
TEST_F(MakeoverTest, TheLadderComesBackToTheNewRankAfterItIsScrolledAway) {
    RiseTo(5);
    RunFor(2.5f);
    // Measured anew at each call, because the button moves with the ladder.
    const auto offerAt = [] { return RectTransform::Of(OnOffer("Collect")).ScreenRect().Center(); };
    const Vec2 offer = offerAt();
    const Vec2 screen(engine::screen::Size());
    ASSERT_TRUE(engine::screen::SafeArea().Contains(offer));

    // Pulls from the middle to either edge in ten steps. With `towards` at 1, step 5 is at 0.5 +
    // 0.5 * 5 / 10 = 0.75 of the height and step 10 at the edge itself.
    for (const float towards : {0.0f, 1.0f}) {
        Press(screen * Vec2(0.5f, 0.5f));
        for (int step = 1; step <= 10; ++step) MoveTo(screen * Vec2(0.5f, 0.5f + (towards - 0.5f) * step / 10));
        Release();
        // Shortly after the release the ladder must still be well away, or the return checked next
        // would prove nothing.
        RunFor(0.3f);
        EXPECT_GT(Distance(offerAt(), offer), screen.y / 4) << "it was not scrolled away";
        RunFor(3);
        EXPECT_TRUE(IsNear(offerAt(), offer, 1)) << towards;
    }
    Click(OnOffer("Skip"));
    EXPECT_TRUE(RunUntil([] { return IsShown("Main"); }));
}

// Whatever the rank and whatever the advertisements, the new rank's way out lies in sight and under nothing else.
TEST_F(MakeoverTest, EveryRanksOfferCanBePressedWithOrWithoutAView) {
    StartGame();
    const std::vector<MeshAssets::PlayerRank>& ranks = MeshAssets::Instance().PlayerRanks();
    for (const AdsMode ads : {AdsMode::Decline, AdsMode::Offline}) {
        // Begins at 1, since rank 0 has no rank below it to rise from.
        for (int rank = 1; rank < std::ssize(ranks); ++rank) {
            sdk::LocalAds().SetMode(ads);
            // Set anew on each turn, so that the second advertisement mode climbs from the bottom
            // again.
            PlayerData::SetPlayerRankIdx(rank - 1);
            PlayerData::SetPlayerExperince(ranks[rank].requiredXP);
            CanvasController::Instance()->Open(Panels::Main);
            RunFor(3);
            int pressable = 0;
            for (const char* name : {"Collect", "Skip", "Continue"}) {
                Object& button = OnOffer(name);
                // A hidden or disabled button is no way out, so it neither counts nor has to lie
                // in sight.
                if (!button.IsActiveInTree() || !button.GetComponent<Button>()->IsEnabled()) continue;
                const Vec2 centre = RectTransform::Of(button).ScreenRect().Center();
                EXPECT_TRUE(engine::screen::SafeArea().Contains(centre)) << name << " of rank " << rank;
                // The hit test at the centre must return the button itself; anything lying over it
                // would be returned instead.
                EXPECT_EQ(ClickTargetAt(centre).Get(), &button) << name << " of rank " << rank;
                ++pressable;
            }
            EXPECT_EQ(pressable, ads == AdsMode::Offline ? 1 : 2) << rank;
            // Looks at all the shown rungs, not only the new one: rewards that cannot be had
            // offline are not displayed anywhere on the ladder.
            for (const Ref<Object>& row : ShownIn("RankUp/Rungs")) {
                for (const char* reward : {"Coins", "Likes", "Followers"}) {
                    EXPECT_EQ(row->FindDescendant(reward)->IsActive(), ads != AdsMode::Offline) << reward << rank;
                }
            }
            Click(OnOffer(ads == AdsMode::Offline ? "Continue" : "Skip"));
            ASSERT_TRUE(RunUntil([] { return IsShown("Main") && !IsShown("RankUp"); })) << rank;
        }
    }
}

// The catalogue would hide a misspelt name behind its first entry, and a figure would go bald over one.
TEST_F(MakeoverTest, EveryNameLeadsToSomethingThatEveryFigureCanWear) {
    const MeshAssets& all = MeshAssets::Instance();
    for (const Ref<Object>& avatar : all.avatars) {
        // Dresses a copy, so that the figures in the catalogue keep what they wear.
        const MakeOverClient& figure = *Instantiate(*avatar)->GetComponent<MakeOverClient>();
        for (const auto& hair : all.makeOverHair) {
            MakeOverClient::Wear(figure.hairMeshes, hair.mrName, hair.material);
            EXPECT_THAT(Shown(figure.hairMeshes), ElementsAre(hair.mrName));
        }
        for (const auto& clothes : all.makeOverClothes) {
            MakeOverClient::Wear(figure.topClothesMeshes, clothes.topMrName, clothes.topMaterial);
            MakeOverClient::Wear(figure.bottomClothesMeshes, clothes.bottomMrName, clothes.bottomMaterial);
            // The product is 1 only if exactly one top and one bottom show. A missing piece makes
            // it 0, a piece left on makes it 2 or more.
            EXPECT_EQ(Shown(figure.topClothesMeshes).size() * Shown(figure.bottomClothesMeshes).size(), 1)
                << clothes.name;
        }
    }

    const auto expectKnown = [](const auto& listed, const auto& items) {
        // An empty list is a subset of anything, so it has to be ruled out first.
        EXPECT_FALSE(listed.empty());
        EXPECT_THAT(NamesOf(listed), testing::IsSubsetOf(NamesOf(items)));
    };
    for (const auto& list : all.makeOverHairCompatability) expectKnown(list.compatableNames, all.makeOverHair);
    for (const auto& list : all.makeOverClothesCompatability) expectKnown(list.compatableNames, all.makeOverClothes);
    for (const auto& list : all.makeOverMakeupCompatability) expectKnown(list.compatableNames, all.makeOverMakeup);

    // Below zero, so that the first rank may require 0 and the requirements still have to rise
    // strictly.
    int requiredBefore = -1;
    for (const MeshAssets::PlayerRank& rank : all.PlayerRanks()) {
        EXPECT_GT(rank.requiredXP, requiredBefore);
        requiredBefore = rank.requiredXP;
        expectKnown(rank.hair, all.makeOverHair);
        expectKnown(rank.clothes, all.makeOverClothes);
        expectKnown(rank.makeup, all.makeOverMakeup);
        // Each default look must be offered at each rank, or its piece would show no selected
        // button there. A single name is wrapped in a vector to go through the same check.
        for (const auto& look : all.avatarDefaults) {
            expectKnown(std::vector{look.hair}, rank.hair);
            expectKnown(std::vector{look.clothes}, rank.clothes);
            expectKnown(std::vector{look.makeup}, rank.makeup);
        }
    }

    for (const Ref<Level>& level : LevelAssets::Instance().levels) {
        if (level->levelType != LevelType::MakeOver) continue;
        // Finding something is not enough, as a lookup may fall back on another entry; the name
        // that was found must be the one asked for.
        EXPECT_EQ(all.GetInfluencerByName(level->makeOverInfluencerName)->Name(), level->makeOverInfluencerName);
        EXPECT_THAT(NamesOf(all.makeOverHairCompatability), Contains(level->makeOverHairCompatabilityName));
        EXPECT_THAT(NamesOf(all.makeOverClothesCompatability), Contains(level->makeOverClothesCompatabilityName));
        EXPECT_THAT(NamesOf(all.makeOverMakeupCompatability), Contains(level->makeOverMakeupCompatabilityName));
    }
}

}  // namespace
