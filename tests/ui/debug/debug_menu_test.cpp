/*
 * Starts the game with or without the debug menu, clicks the menu's rows, and checks what becomes
 * of the interface, the funnel, the save and the running level. The fixture allows the menu before
 * it starts the game, and reaches the rows by their position. Two further tests cover the typed
 * number field and the numbering of screenshots.
 */
#include "ui/debug/debug_menu.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/device/files.h"
#include "engine/device/keyboard.h"
#include "engine/device/screen.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/input_field.h"
#include "engine/gui/label.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/level.h"
#include "tests/support/drawing_test.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/debug/screen_shot_tool.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/screens/ingame/ui_ingame.h"

using namespace engine;
using namespace game;

struct DebugMenuTest : ScreenTest {
    // Each value is an index into the rows in the order ShownIn lists them, so a row added to the
    // menu shifts those after it.
    enum Row { Toggle, HideMenu, HideAll, Funnel, Skip };

    // Allow has to come before the start: a game started without it shows no menu.
    void StartWithMenu() {
        DebugMenu::Allow();
        StartGame();
    }

    void Use(Row row) { Click(*ShownIn("DebugMenu").at(row)); }
    static float AlphaOf(const Object& object) { return object.GetComponent<CanvasGroup>()->Alpha(); }
    static std::string FunnelName() { return LevelAssets::Instance().CurrentLevelFunnelData()->funnelName; }
};

TEST_F(DebugMenuTest, PlayersDoNotGetIt) {
    sdk::LocalRemote().Set("abTest", "1");
    StartGame();
    EXPECT_FALSE(IsShown("DebugMenu"));
    EXPECT_EQ(FunnelName(), "Brisk");
}

TEST_F(DebugMenuTest, ItStartsUnseenAndCanHideTheWholeInterface) {
    StartWithMenu();
    // Unseen means an alpha of 0 only. The menu is still there, and its first row still takes the
    // click that reveals it.
    EXPECT_EQ(AlphaOf(Find("DebugMenu")), 0);
    Use(Toggle);
    EXPECT_EQ(AlphaOf(Find("DebugMenu")), 1);
    EXPECT_EQ(ShownIn("DebugMenu").at(HideMenu)->GetComponentInChildren<Label>()->Text(),
              "Toggle Debug menu hidden: True");

    const Object& canvas = CanvasController::Instance()->object();
    // This changes nothing yet; it makes the next Toggle hide the whole canvas and not just the
    // menu.
    Use(HideAll);
    EXPECT_EQ(AlphaOf(canvas), 1);
    Use(Toggle);
    EXPECT_EQ(AlphaOf(canvas), 0);
}

TEST_F(DebugMenuTest, ItChoosesTheFunnelAndWipesTheSave) {
    sdk::LocalRemote().Set("abTest", "1");
    StartWithMenu();
    Use(Toggle);
    // One round more than there are funnels, so that the click on the last one is seen to lead
    // back to the first.
    for (int i = 0; i <= LevelAssets::funnelCount(); ++i) {
        EXPECT_EQ(FunnelName(), LevelAssets::Instance().GetFunnel(i % LevelAssets::funnelCount()).funnelName);
        // Gives the save something to lose, so that the 0 after the click proves the wipe.
        PlayerData::SetCurrency(5);
        Use(Funnel);
        EXPECT_EQ(PlayerData::Currency(), 0);
        EXPECT_TRUE(IsShown("Main"));
    }
}

TEST_F(DebugMenuTest, InALevelItSkipsToTheFullContainerAndLeavesTheFunnelAlone) {
    StartWithMenu();
    Use(Toggle);
    // No level is running yet, so this must do no harm to the start that follows.
    Use(Skip);
    Click("Main/PlainStart");
    RunFor(1);
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe);
    // In a level this row must do nothing, while on the start screen it would move on to the next
    // funnel.
    Use(Funnel);
    Use(Skip);
    Level& level = *GameManager::CurrentLevel();
    EXPECT_EQ(FunnelName(), "Default");
    // Stops the test here if the list is empty, as the next check reads its first entry.
    ASSERT_EQ(PlayerData::lispStickListGet().lipsticks.size(), 1u);
    EXPECT_EQ(PlayerData::lispStickListGet().lipsticks[0].makeUpColor,
              level.currentIngredientGroupSetting().resultTexture()->diffuse);
    EXPECT_EQ(Level::levelState(), LevelState::ApplyMakeup);
    EXPECT_TRUE(RunUntil([] { return NextBtnController::instance()->GetActivity(); }, 20));
}

TEST_F(DebugMenuTest, ANumberTakesWhatIsTypedAndRefusesWhatIsNoNumber) {
    StartWithMenu();
    Use(Toggle);
    int value = 1;
    // Both functions use the local by reference: one writes what was entered, the other supplies
    // what the field starts with.
    const Ref<DebugInput> input = Find("DebugMenu")
                                      .GetComponent<DebugMenu>()
                                      ->CreateInput<int>(
                                          "Coins", [&value](int typed) { value = typed; }, [&value] { return value; });
    Keyboard& keyboard = Service<Keyboard>();
    keyboard.Type("7");
    Step();
    EXPECT_EQ(value, 1) << "not before it is clicked";

    Click(input->object());
    // The field starts with 1, so 23 makes 123 and the letters are refused. Backspace leaves 12,
    // Enter hands it over and ends the typing, and the 9 goes nowhere.
    for (const char* text : {"23", "abc"}) keyboard.Type(text);
    keyboard.Press(Key::Backspace);
    keyboard.Press(Key::Enter);
    keyboard.Type("9");
    Step();
    EXPECT_EQ(value, 12);
    EXPECT_EQ(input->inputField->Text(), "12");
}

using ScreenShotTest = DrawingTest;

TEST_F(ScreenShotTest, EachTakesTheFirstFreeNumber) {
    // Takes number 001, so the screenshot has to move on to 002 and leave this file as it is.
    files::Write("_Game/scrShot_001.png", "kept");
    ScreenShotTool::TakeAScreenShot();
    EXPECT_EQ(files::Read("_Game/scrShot_001.png"), "kept");
    EXPECT_EQ(Image::FromPng(files::Read("_Game/scrShot_002.png").value())->Size(), screen::Size());
}
