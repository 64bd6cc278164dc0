/*
 * Covers the progress map, whose avatar walks along a winding line of level icons, and the level
 * list with its endless variant. Map tests set the total of levels played, open the popup and
 * compare anchored positions, letting three seconds pass for the walk. List tests press buttons by
 * their index among the shown children and check which level became current. The curve and the
 * grid are also tested by themselves on objects spawned for the purpose.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/sprite.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/screens/level_list/continuous_scroll.h"
#include "ui/screens/map/line_drawer.h"

using namespace engine;
using namespace game;
using testing::SizeIs;

struct MapTest : ScreenTest {
    void OpenMapAt(int totalLevelIdx) {
        PlayerData::SetTotalLevelIdx(totalLevelIdx);
        CanvasController::Instance()->Open(Popups::ProgressMap);
        Settle();
    }

    static Vec2 PlaceOf(std::string_view path) { return RectTransform::Of(Find(path)).AnchoredPosition(); }
};

TEST_F(MapTest, ASectionIsWalkedAndDrawnAlongTheSameTurn) {
    // The last argument, -1, turns the section left: halfway it is at x -150, with the opposite
    // mid point at 150.
    const LineSection left({}, 100, 50, -1);
    EXPECT_TRUE(IsNear(left.GetNormalizedPosition(0), Vec2(0, 0)));
    EXPECT_TRUE(IsNear(left.GetNormalizedPosition(0.5f), Vec2(-150, 50), 0.01f));
    EXPECT_TRUE(IsNear(left.GetNormalizedPosition(1), Vec2(0, 100), 0.01f));
    EXPECT_TRUE(IsNear(left.oppositeMidPoint, Vec2(150, 50)));

    const Ref<LineDrawer> drawer = Spawn(R"({"components": {"LineDrawer": {}}})")->GetComponent<LineDrawer>();
    drawer->SetSection(left);
    GraphicMesh mesh;
    drawer->BuildMesh(mesh);
    ASSERT_THAT(mesh.Vertices(), SizeIs(50));
    // 22 quads of two triangles each, so 132 indices.
    EXPECT_THAT(mesh.Indices(), SizeIs(22 * 6));
    // The drawn edge lies 5 outside the walked line: 105 against 100 at the end, -155 against -150
    // at the turn.
    EXPECT_TRUE(IsNear(mesh.Vertices()[0].position, Vec2(0, 105), 0.01f));
    EXPECT_TRUE(IsNear(mesh.Vertices()[24].position, Vec2(-155, 50), 0.01f));
}

TEST_F(MapTest, TheAvatarWalksFromTheLevelJustWonToTheNext) {
    StartGame({kRegular, kRegular, kSponsor, kRegular, kRegular});
    // Two levels played, so icon 1 is the level just won and icon 2, the sponsor level, comes
    // next.
    OpenMapAt(2);
    // The path winds: the first turn goes out to the left, the next to the right, each with an icon at its far end.
    EXPECT_LT(PlaceOf("LevelIcon 1").x, -1);
    EXPECT_GT(PlaceOf("LevelIcon 3").x, 1);
    EXPECT_FLOAT_EQ(PlaceOf("LevelIcon 2").x, 0);
    EXPECT_TRUE(IsNear(PlaceOf("Walker"), PlaceOf("LevelIcon 1"), 0.1f));
    EXPECT_TRUE(IsShown("LevelIcon 1/Regular/Current"));
    EXPECT_TRUE(IsShown("LevelIcon 2/Sponsor/Ahead"));

    RunFor(3);
    EXPECT_TRUE(IsNear(PlaceOf("Walker"), PlaceOf("LevelIcon 2"), 0.1f));
    EXPECT_TRUE(IsShown("LevelIcon 1/Regular/Behind"));
    EXPECT_TRUE(IsShown("LevelIcon 2/Sponsor/Current"));
    EXPECT_FALSE(Find("ProgressMap/View").GetComponent<ScrollView>()->IsMoving());
}

TEST_F(MapTest, PastTheFunnelsEndItMovesOnInWindowsAndKeepsTheAvatarOnThePath) {
    StartGame({kRegular, kRegular, kRegular});
    // The first icon fits (played - 8) / 16 * 16 in whole numbers: 23 gives 0, 24 and 39 give 16,
    // 40 gives 32.
    for (const auto& [played, firstIcon] : {std::pair(23, 0), {24, 16}, {39, 16}, {40, 32}}) {
        OpenMapAt(played);
        EXPECT_EQ(TextOf(fmt::format("LevelIcon {}", firstIcon)), std::to_string(firstIcon + 1));
        RunFor(3);
        const Vec2 end = Find("LineDrawer 2").GetComponent<LineDrawer>()->Section().endPoint;
        // The section's end point is relative to its drawer, so the drawer's place is added before
        // comparing with the walker.
        EXPECT_TRUE(IsNear(PlaceOf("Walker"), PlaceOf("LineDrawer 2") + end, 0.1f));
        Click("ProgressMap/Next");
        EXPECT_TRUE(IsShown("Main"));
    }
}

using LevelListTest = ScreenTest;

TEST_F(LevelListTest, AnyLevelCanBeChosenAndTheTotalNeverFalls) {
    StartGame({kRegular, kRegular, kRegular, kRegular});
    for (const int level : {3, 1}) {
        Click("Main/Levels");
        Click(*ShownIn("LevelSelect/Content").at(level));
        EXPECT_TRUE(IsShown("Main"));
        EXPECT_EQ(GameManager::CurrentLevel()->object().Name(), fmt::format("Test{}", level));
        // Choosing index 3 raises the total to 3, and index 1 afterwards leaves it there.
        EXPECT_EQ(PlayerData::TotalLevelIdx(), 3);
    }

    // The shorter funnel must show when the list opens again, without buttons left over from the
    // four before.
    LevelAssets::CurrentFunnel().LevelsObjects.resize(2);
    Click("Main/Levels");
    EXPECT_THAT(ShownIn("LevelSelect/Content"), SizeIs(2));
}

// The buttons are their template's, and say nothing of their levels: the list can be left without choosing.
TEST_F(LevelListTest, TheButtonsLookAlikeAndTheListCanBeLeftAsItWas) {
    StartGame({kRegular, kRegular, kRegular});
    // A level other than the first, so that a list which reset the choice to 0 would be noticed.
    PlayerData::SetSelectedLevelIdx(1);
    Click("Main/Levels");
    const std::vector<Ref<Object>> buttons = ShownIn("LevelSelect/Content");
    ASSERT_THAT(buttons, SizeIs(3));
    for (const Ref<Object>& button : buttons) {
        EXPECT_EQ(button->FindDescendant("Name")->GetComponent<Label>()->Text(), "Play");
    }

    Click("LevelSelect/Back");
    EXPECT_TRUE(IsShown("Main"));
    EXPECT_EQ(PlayerData::SelectedLevelIdx(), 1);
}

TEST_F(LevelListTest, TheEndlessGridReusesAFewButtonsForTheRowsInView) {
    StartGame();
    const Ref<Object> view = Spawn(R"({"components": {
        "RectTransform": {"size": 300}, "ScrollView": {"content": "Content"},
        "ContinuousScroll": {"scrollRect": ".", "content": "Content", "levelElementTemplate": "Level", "elementsTotalCount": 98}
    }, "children": {"Content": {"components": {"RectTransform": {}}, "children": {
        "Level": {"extends": "UI/Screens/Parts/LevelButton", "active": false, "components": {"RectTransform": {"size": 100}}}
    }}}})");
    ContinuousScroll& grid = *view->GetComponent<ContinuousScroll>();
    int clicked = -1;
    grid.clickedLevel.Subscribe([&clicked](int levelIdx) { clicked = levelIdx; });
    // This start index shows its effect when the view is switched on again; right after Initialize
    // the grid still has LevelButton_6 near its top.
    grid.getStartElementIdx = [] { return 94; };
    grid.Initialize();
    EXPECT_TRUE(IsNear(RectTransform::Of(*view->FindDescendant("LevelButton_6")).AnchoredPosition(), Vec2(60, -310)));
    EXPECT_THAT(view->GetComponentsInChildren<Button>(), SizeIs(10));

    view->SetActive(false);
    view->SetActive(true);
    EXPECT_THAT(view->GetComponentsInChildren<Button>(), SizeIs(7)) << "from index 92 to the last";
    // Names count one above the index, so LevelButton_99 reports 98, the last of the 7 buttons
    // from 92 on.
    view->FindDescendant("LevelButton_99")->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(clicked, 98);
}
