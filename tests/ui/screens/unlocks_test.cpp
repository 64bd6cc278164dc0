/*
 * Follows an ingredient from being locked to being owned, through the unlock popup, the luck game
 * and the gallery. UnlocksTest changes the running funnel in place after the game has started, and
 * ReachSecondLevel then ends the first level so that the kiwi falls due. The ad mode decides
 * whether it is won by a video, given away or left locked. The last test needs no screens and
 * checks the game's own funnels for unlocks that could not work.
 */
#include <gmock/gmock.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"

using namespace engine;
using namespace game;
using sdk::AdsMode;
using testing::AnyOf, testing::Contains, testing::ElementsAre, testing::SizeIs;

/// The second level unlocks the kiwi, which has a special level. Honey unlocks at the third, and milk at none.
struct UnlocksTest : ScreenTest {
    UnlocksTest() {
        StartGame({kRegular, kRegular, kRegular});
        Funnel().noUnlockPopups = false;
        Funnel().levels[1].ingredientToUnlockWithLevel = "Kiwi";
        Funnel().levels[2].ingredientToUnlockWithLevel = "Honey";
        // This order is also the order of the gallery's cells: crayon 0, kiwi 1, honey 2, milk 3.
        for (const char* name : {"Crayon", "Kiwi", "Honey", "Milk"}) {
            const Ref<Ingredient> ingredient = MeshAssets::GetIngredientData(name)->template_;
            Funnel().unlockableIngredients.push_back({ingredient, ingredient->ingredientIcon, {}});
        }
        // Index 1 is the kiwi, by the order of the loop above.
        Funnel().unlockableIngredients[1].levelToPlay = LevelAssets::GetLevelFromResources("KiwiSparkleShadow");
    }

    static LevelFunnel& Funnel() { return LevelAssets::CurrentFunnel(); }
    static bool Owns(const std::string& name) { return std::ranges::count(PlayerData::GetUnlockedIngredients(), name); }

    void ReachSecondLevel() {
        // Cleared so that the unlock counts as not yet shown when the next level comes up.
        PlayerData::SetHasShownUnlockScreen(false);
        GameManager::Instance()->NextLevel();
        Settle();
    }

    // Expects the kiwi to be owned as soon as its special level begins, before that level has been
    // played.
    void ExpectSpecialLevel() {
        RunFor(0.5f);
        EXPECT_TRUE(Owns("Kiwi"));
        EXPECT_TRUE(IsShown("Ingame"));
        EXPECT_EQ(GameManager::CurrentLevel()->object().Name(), "KiwiSparkleShadow");
        EXPECT_TRUE(GameManager::CurrentLevel()->isUnlockIngredientLevel);
        EXPECT_EQ(Level::levelState(), LevelState::AddIngredients);
    }
};

TEST_F(UnlocksTest, ARewardedViewLeadsToTheSpecialLevelAndThatBackToTheLevelThatWasDue) {
    sdk::LocalAds().SetMode(AdsMode::Decline);
    ReachSecondLevel();
    // While a video is the price there is no button for simply collecting.
    EXPECT_FALSE(IsShown("UnlockIngredient/Collect"));
    EXPECT_THAT(Reports("rvImpression"), SizeIs(1));
    Click("UnlockIngredient/Play");
    // A declined video leaves the popup open, so the player can try again.
    EXPECT_TRUE(IsShown("UnlockIngredient"));

    sdk::LocalAds().SetMode(AdsMode::Reward);
    Click("UnlockIngredient/Play");
    ExpectSpecialLevel();
    GameManager::Instance()->NextLevel();
    // The special level takes no place in the funnel: the second level, Test1, was due before it
    // and is due again after it.
    EXPECT_EQ(GameManager::CurrentLevel()->object().Name(), "Test1");
}

TEST_F(UnlocksTest, ASkippedIngredientStaysLockedAndTheRankUpThatWaitedFollows) {
    // Just enough experience for the next rank, so a rank-up is due at the same moment as the
    // unlock.
    PlayerData::SetPlayerExperince(MeshAssets::Instance().GetNextPlayerRank()->requiredXP);
    ReachSecondLevel();
    // The rank must not move while the unlock popup is open; it rises once the popup has been
    // declined.
    EXPECT_EQ(PlayerData::PlayerRankIdx(), 0);
    Click("UnlockIngredient/NoThanks");
    EXPECT_FALSE(Owns("Kiwi"));
    EXPECT_FALSE(IsShown("UnlockIngredient"));
    EXPECT_GT(PlayerData::PlayerRankIdx(), 0);
}

TEST_F(UnlocksTest, OfflineItIsAGift) {
    sdk::LocalAds().SetMode(AdsMode::Offline);
    ReachSecondLevel();
    // A gift costs nothing, so there is no button to turn it down.
    EXPECT_FALSE(IsShown("UnlockIngredient/NoThanks"));
    Click("UnlockIngredient/Collect");
    EXPECT_TRUE(Owns("Kiwi"));
    // Collecting the gift does not lead into the special level; the normal level can be started as
    // usual.
    Click("Main/PlainStart");
    EXPECT_TRUE(IsShown("Ingame"));
}

TEST_F(UnlocksTest, AFunnelWithoutPopupsCollectsAGiftByItself) {
    Funnel().noUnlockPopups = true;
    sdk::LocalAds().SetMode(AdsMode::None);
    ReachSecondLevel();
    EXPECT_TRUE(Owns("Kiwi"));
    EXPECT_FALSE(IsShown("UnlockIngredient"));
    EXPECT_TRUE(IsShown("Main"));
}

TEST_F(UnlocksTest, TheLuckGameGivesThreeTriesAtATimeUpToAllNineBoxes) {
    Funnel().levels[1].ingredientToUnlockWithLevelIsLuck = true;
    ReachSecondLevel();
    const std::vector<Ref<Object>> boxes = ShownIn("LuckMinigame/Boxes");
    ASSERT_THAT(boxes, SizeIs(9));
    EXPECT_FALSE(IsShown("LuckMinigame/Collect"));

    // Boxes 0, 1 and 2 use up the three tries. The second press on box 0 costs nothing, and box 3
    // stays shut because no try is left.
    for (const int box : {0, 0, 1, 2, 3}) Click(*boxes[box]);
    EXPECT_EQ(TextOf("LuckMinigame/Tries"), "尝试 3/3");
    RunFor(0.5f);
    // The limit goes from 3 to 6 to 9. The third press adds nothing, as there are no more than
    // nine boxes.
    for (int i = 0; i < 3; ++i) Click("LuckMinigame/MoreTries");
    EXPECT_EQ(TextOf("LuckMinigame/Tries"), "尝试 3/9");
    EXPECT_THAT(Reports("rvImpression"), SizeIs(2));

    // Three boxes are open already, so the six remaining tries are just enough for the other six.
    for (const Ref<Object>& box : boxes) Click(*box);
    EXPECT_TRUE(Owns("Kiwi"));
    // One box holds the ingredient in place of coins. A purse of 1800, for example, means that the
    // box left out was worth 200.
    EXPECT_THAT(2000 - PlayerData::Currency(), AnyOf(100, 200, 500)) << "the whole bag, less one box";
    Click("LuckMinigame/Collect");
    EXPECT_TRUE(IsShown("Main"));
    EXPECT_FALSE(IsShown("LuckMinigame"));
}

TEST_F(UnlocksTest, EachKindOfGalleryCellDoesItsOwnThing) {
    PlayerData::SetTotalLevelIdx(1);
    // Opens the main panel again now that the level index has changed, before the gallery is
    // entered from it.
    CanvasController::Instance()->Open(Panels::Main);
    Settle();
    Click("Main/Collection");
    const std::vector<Ref<Object>> cells = ShownIn("UnlockedIngredients/Content");
    ASSERT_THAT(cells, SizeIs(4));

    // Offline no cell can be pressed, not even the free one.
    sdk::LocalAds().SetMode(AdsMode::Offline);
    for (const Ref<Object>& cell : cells) Click(*cell);
    EXPECT_TRUE(cells[1]->FindDescendant("Offline")->IsActiveInTree());
    EXPECT_TRUE(IsShown("UnlockedIngredients"));
    EXPECT_THAT(PlayerData::GetUnlockedIngredients(), ElementsAre("Crayon"));

    sdk::LocalAds().SetMode(AdsMode::None);
    Step();
    // The crayon is owned already and honey belongs to a level still ahead, so pressing either
    // changes nothing.
    for (const int inert : {0, 2}) Click(*cells[inert]);
    EXPECT_TRUE(IsShown("UnlockedIngredients"));
    // Milk is tied to no level, and without ads it is given at once.
    Click(*cells[3]);
    EXPECT_THAT(PlayerData::GetUnlockedIngredients(), ElementsAre("Crayon", "Milk"));

    sdk::LocalAds().SetMode(AdsMode::Reward);
    Click("Main/Collection");
    // The cells found earlier are used again, so the gallery must keep the same objects when it is
    // reopened.
    Click(*cells[1]);
    ExpectSpecialLevel();
}

using UnlockContentTest = WorldTest;

TEST_F(UnlockContentTest, EveryUnlockCanBeReachedShownAndPlayed) {
    for (const LevelAssets::LevelFunnelData& data : LevelAssets::Instance().funnelDataList) {
        const LevelFunnel& funnel = *data.funnel;
        EXPECT_FALSE(funnel.levels.front().UnlocksIngredient()) << "no level ends before it";
        for (const LevelFunnel::LevelFnnelClass& entry : funnel.levels) {
            if (!entry.UnlocksIngredient()) continue;
            // An ingredient named by a level but absent from the funnel's list could not be
            // unlocked there.
            EXPECT_THAT(funnel.AllUnlockableIngredients(), Contains(entry.ingredientToUnlockWithLevel));
        }
        for (const LevelFunnel::UnlockIngredientData& unlock : funnel.unlockableIngredients) {
            EXPECT_TRUE(unlock.unlockItemSprite);
            // A special level is optional, but one that is given must not be a bonus level.
            EXPECT_FALSE(unlock.levelToPlay && unlock.levelToPlay->levelType == LevelType::Bonus);
        }
    }
}
