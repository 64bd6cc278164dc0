/*
 * Plays the popup in which the player picks a bonus level's kind, the ingredients and the
 * container, and checks what each choice does to the current level. Most tests go through
 * StartLevel, which builds a funnel with one level, puts a free and a rewarded ingredient in a
 * group and opens the popup from the main screen. Later steps are reached by calling the popup's
 * own methods with a step index, followed by Settle, because tiles can be tapped reliably once the
 * animations are over. The ad mode decides whether a rewarded tile goes through, and the analytics
 * file shows what was reported.
 */
#include <gmock/gmock.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/gui/picture.h"
#include "engine/gui/rect_transform.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"
#include "ui/screens/pickers/ui_select_ingredient.h"

using namespace engine;
using namespace game;
using namespace testing;
using sdk::AdsMode;

struct PickersTest : ScreenTest {
    static constexpr std::string_view kIngredients = "BonusLevelSelect/Ingredients/Choices";
    static constexpr std::string_view kContainers = "BonusLevelSelect/Containers/Choices";

    /// Its first ingredient is the player's choice between kiwi, which the client would like, and honey for a video.
    void StartLevel(bool takesRequests = false) {
        // The first setup draws its choices from the group named "Test", which is added below; the
        // other two name no group.
        StartGame({R"({"ingredientSetups": [
            {"ingredientType": "Crayon", "playerSelectsIngredient": true, "selectionGroupName": "Test",
             "useRequestedSelection": true, "requestedSelection": "Kiwi"},
            {"ingredientType": "Crayon"}, {"ingredientType": "Crayon"}
        ]})"});
        LevelAssets::CurrentFunnel().requestIngredient = takesRequests;
        // The flags are set on the catalogue's own templates, so this has to happen before the
        // popup is opened.
        const auto kiwi = MeshAssets::GetIngredientData("Kiwi")->template_;
        const auto honey = MeshAssets::GetIngredientData("Honey")->template_;
        kiwi->isRVIngredient = false;
        honey->isRVIngredient = true;
        // The order matters to the tests: kiwi becomes tile 0 and honey tile 1.
        MeshAssets::Instance().ingredientGroups.push_back({"Test", {kiwi, honey}});

        Click("Main/PlainStart");
        ASSERT_TRUE(RunUntil([] { return IsShown("BonusLevelSelect"); }));
        Settle();
    }

    static UI_BonusLevelSelect& Popup() { return *CanvasController::Instance()->GetPopup<UI_BonusLevelSelect>(); }
};

TEST_F(PickersTest, ARewardedIngredientNeedsAConnectionAndAWatchedVideo) {
    StartLevel();
    const auto tiles = ShownIn(kIngredients);
    ASSERT_THAT(tiles, SizeIs(2));
    // The second child of a tile marks it as rewarded, so it shows on honey and not on kiwi.
    EXPECT_FALSE(tiles[0]->Child(1).IsActive());
    EXPECT_TRUE(tiles[1]->Child(1).IsActive());

    // The order matters: offline and declined presses must leave the popup open for the next turn,
    // and the rewarded one, coming last, closes it.
    for (const AdsMode mode : {AdsMode::Offline, AdsMode::Decline, AdsMode::Reward}) {
        ASSERT_TRUE(IsShown("BonusLevelSelect"));
        sdk::LocalAds().SetMode(mode);
        Step();
        Click(*tiles[1]);
    }
    EXPECT_FALSE(IsShown("BonusLevelSelect"));
    EXPECT_EQ(GameManager::CurrentLevel()->ingredientSetups[0].ingredientType, "Honey");
    EXPECT_THAT(Reports("rvImpression"), ElementsAre(HasSubstr("choose_ingredient")));
    // Three presses were made but two are reported as clicks, while a single video counts as
    // watched.
    EXPECT_THAT(Reports("rvClicked"), SizeIs(2));
    EXPECT_THAT(Reports("rvWatched"), ElementsAre(AllOf(HasSubstr("Honey"), HasSubstr(R"("lastMissionID":1)"))));
}

TEST_F(PickersTest, OnlyTheThirdStepCanBeDeclined) {
    StartLevel();
    EXPECT_FALSE(IsShown("BonusLevelSelect/Request")) << "the funnel takes no requests";
    EXPECT_NE(ShownIn("BonusLevelSelect/Ingredients").back()->Name(), "NoThanks");

    // Steps count from zero, so 2 is the third ingredient.
    Popup().SelectIngredient(2);
    Settle();
    EXPECT_THAT(ShownIn(kIngredients), SizeIs(2)) << "the earlier buttons are gone";
    // The last shown child is now the button that declines, which the first step did not have.
    Click(*ShownIn("BonusLevelSelect/Ingredients").back());
    EXPECT_THAT(GameManager::CurrentLevel()->ingredientGroupSettings, SizeIs(2));
}

TEST_F(PickersTest, AFreeContainerCanBeChosenOffline) {
    sdk::LocalAds().SetMode(AdsMode::Offline);
    StartLevel();
    Click(*ShownIn(kIngredients)[0]);
    // Emptied so that the name checked at the end can come from nothing but the choice made here.
    GameManager::CurrentLevel()->containerName.clear();
    Popup().SelectContainer();
    Settle();

    const auto containers = MeshAssets::GetCompatibleContainers(MakeupApplicationType::Lips);
    // Finds the first container that needs no video. Its distance from the start of the list is
    // also its tile, as tiles follow the list's order: the third entry is tile 2.
    const auto free = std::ranges::find(containers, false, &MeshAssets::MakeUpContainerData::isRVContainer);
    ASSERT_THAT(ShownIn(kContainers), SizeIs(containers.size()));
    Click(*ShownIn(kContainers).at(free - containers.begin()));
    EXPECT_FALSE(IsShown("BonusLevelSelect"));
    EXPECT_EQ(GameManager::CurrentLevel()->containerName, free->name);
}

TEST_F(PickersTest, AChoiceIsJudgedByTheRequestButGoesInEitherWay) {
    StartLevel(true);
    // The wrong choice comes first and the right one second. Reopening step 0 after each shows
    // that a verdict does not stop the ingredient from going in, and that a later choice replaces
    // it.
    for (const auto& [tile, name, verdict] : {std::tuple(1, "Honey", "Wrong!"), std::tuple(0, "Kiwi", "Correct!")}) {
        EXPECT_TRUE(IsShown("BonusLevelSelect/Request"));
        Click(*ShownIn(kIngredients)[tile]);
        EXPECT_EQ(TextOf("Ingame/Verdict"), verdict);
        EXPECT_EQ(GameManager::CurrentLevel()->ingredientSetups[0].ingredientType, name);
        Popup().SelectIngredient(0);
        Settle();
    }

    // The second setup asks for nothing, so no request is shown even though the funnel takes them.
    Popup().SelectIngredient(1);
    Settle();
    EXPECT_FALSE(IsShown("BonusLevelSelect/Request"));
    Click(*ShownIn(kIngredients)[0]);
    // Three choices were made: honey on request, kiwi on request and one without a request. Kiwi
    // alone is logged as correct.
    EXPECT_EQ(Logged("Selected correct ingredient"), 1);
}

TEST_F(PickersTest, ABonusLevelBecomesTheChosenKindAndStartsWithTheChosenIngredient) {
    using enum MakeupApplicationType;
    StartGame({R"({"levelType": "Bonus"})"});
    for (const auto& [kind, type] :
         {std::pair("FaceMask", Face), {"EyeShadow", Eyes}, {"Blush", Cheeks}, {"Lipstick", Lips}}) {
        SCOPED_TRACE(kind);
        PlayerData::SetPlayerExperince(0);  // No rank-up comes between.
        Click("Main/Bonus/Start");
        // Lipstick is preselected whenever the popup opens, whatever kind was chosen the round
        // before.
        EXPECT_TRUE(IsShown("Kinds/Lipstick/Chosen"));
        Click(std::string("Kinds/") + kind);
        // The mark leaves lipstick as another kind is pressed, and stays when lipstick itself is
        // pressed.
        EXPECT_EQ(IsShown("Kinds/Lipstick/Chosen"), type == Lips);
        Click("Kinds/Choose");
        RunFor(0.5f);
        // Choosing the kind loads a level but does not start it; that waits for the first
        // ingredient.
        EXPECT_EQ(Level::levelState(), LevelState::None);

        // Read before the click, since the second tile is expected to stand for the second
        // compatible ingredient of step 0.
        const std::string second = MeshAssets::Instance().GetCompatibleIngredients(type, 0)[1]->object().Name();
        Click(*ShownIn(kIngredients)[1]);
        EXPECT_FALSE(IsShown("BonusLevelSelect"));
        EXPECT_EQ(Level::levelState(), LevelState::AddIngredients);
        EXPECT_EQ(GameManager::CurrentLevel()->makeupApplicationType, type);
        EXPECT_EQ(GameManager::CurrentLevel()->ingredientSetups[0].ingredientType, second);

        // Ends the bonus level. The funnel has one entry, so the next round meets a bonus level
        // again.
        GameManager::Instance()->NextLevel();
        Settle();
    }
    EXPECT_EQ(PlayerData::BonusLevelsCompleted(), 4);
}

TEST_F(PickersTest, AChoiceTakesTheRequestAndThePickerAwayAtOnceTheNoThanksOnlyTheRequest) {
    StartLevel(true);
    // Unlike Click, this steps a single time and does not settle, so the checks below see the
    // popup while it is still closing.
    const auto press = [this](Object& tile) {
        Tap(RectTransform::Of(tile).ScreenRect().Center());
        Step();
    };
    ASSERT_TRUE(IsShown("BonusLevelSelect/Request"));
    press(*ShownIn(kIngredients)[0]);
    EXPECT_TRUE(IsShown("BonusLevelSelect")) << "still closing";
    EXPECT_FALSE(IsShown("BonusLevelSelect/Request"));
    EXPECT_FALSE(IsShown("BonusLevelSelect/Ingredients"));
    // The closing has to finish before the popup is opened again for the third step.
    Settle();

    Popup().SelectIngredient(2);
    Settle();
    press(*ShownIn("BonusLevelSelect/Ingredients").back());
    EXPECT_FALSE(IsShown("BonusLevelSelect/Request"));
    EXPECT_TRUE(IsShown("BonusLevelSelect/Ingredients"));
}

// A kind of makeup outside the four loads no level; the popup still turns to the first ingredient's title.
TEST_F(PickersTest, ChoosingNoKindOnlyChangesTheTitleAndTheBackdrop) {
    StartGame({R"({"levelType": "Bonus", "makeupApplicationType": "None"})"});
    Click("Main/Bonus/Start");
    ASSERT_TRUE(IsShown("BonusLevelSelect/Tint"));
    // Held to compare identity: the check after the click would fail if a new level had been
    // loaded in its place.
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    Click("Kinds/Choose");
    EXPECT_EQ(GameManager::CurrentLevel(), level);
    EXPECT_TRUE(IsShown("BonusLevelSelect/Kinds"));
    EXPECT_FALSE(IsShown("BonusLevelSelect/Tint"));
    EXPECT_EQ(TextOf("BonusLevelSelect/Tray/Ribbon/Title"), "选择起始原料");
    // The rays are hidden by a fully transparent colour, so the object's colour is checked and not
    // whether it is active.
    EXPECT_EQ(Find("BonusLevelSelect/Rays").GetComponent<Picture>()->GetColor(), Color(0, 0, 0, 0));
}
