// The real program, in a real window.

#include <gmock/gmock.h>

#include <csignal>

#include "app/game_world.h"
#include "tests/support/desktop/running_game.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);

/// Blue all over. Its top left corner opens a page; its right half scrolls from red, which it shows, down to green.
constexpr std::string_view kTestScene = R"({
    "children": {
        "Canvas": { "extends": "UI/Kit/Canvas", "components": { "Picture": { "color": "#0000FF" } }, "children": {
            "Opener": { "components": {
                "RectTransform": { "anchor": [0, 0.75, 0.25, 1] }, "Picture": { "color": "#0000FF" },
                "Button": { "onClick": { "call": "SetActive", "target": "Terms", "argument": true } }
            } },
            "List": {
                "components": { "RectTransform": { "anchor": [0.5, 0, 1, 1] }, "ScrollView": { "content": "Red" } },
                "children": { "Red": {
                    "components": {
                        "RectTransform": { "anchor": "topEdge", "pivot": [0.5, 1], "size": [0, 4000] },
                        "Picture": { "color": "#FF0000" }
                    },
                    "children": { "Green": { "components": {
                        "RectTransform": { "anchor": [0, 0, 1, 0.5] }, "Picture": { "color": "#00FF00" }
                    } } }
                } }
            }
        } },
        "Terms": { "extends": "Sdk/TermsOfUse", "active": false }
    }
})";

// An area is x, y, width and height as shares of the picture, with y counted from the bottom.
// Asking for 95 per cent leaves room for a few odd pixels. The lambda copies its captures because
// it outlives this call.
RunningGame::Look Filled(Color color, Rect area) {
    return [=](const Image& shot) { return ShareOf(color, shot, area) > 0.95f; };
}

// The left half is enough, since the list on the right changes colour as it scrolls. The opener is
// as blue as the canvas and does not disturb it.
const RunningGame::Look kShowsTestScene = Filled(kBlue, {0, 0, 0.5f, 1});

// Both colours have to be in their own part of the picture, so a screen of one plain colour does
// not pass.
bool ShowsCover(const Image& shot) {
    const Color logoOutline = Color::Hex(0x7B3599), counter = Color::Hex(0x9FE2D0);
    return ShareOf(logoOutline, shot, {0, 0.6f, 1, 0.35f}) > 0.05f && ShareOf(counter, shot, {0, 0, 1, 0.3f}) > 0.2f;
}

// The area of the button runs from 0.2 to 0.8 across and from 0.08 to 0.18 up, so a click at {0.5,
// 0.125} lands in it.
bool ShowsAvatarPicker(const Image& shot) {
    const Color backdrop = Color::Hex(0xDFC0F8), acceptButton = Color::Hex(0x48D498);
    return ShareOf(backdrop, shot, {0, 0, 1, 0.05f}) > 0.5f &&
           ShareOf(acceptButton, shot, {0.2f, 0.08f, 0.6f, 0.1f}) > 0.1f;
}

bool ShowsKitchen(const Image& shot) {
    const Color card = Color::Hex(0xFFF8F0), counter = Color::Hex(0xA8EAD8);
    return ShareOf(card, shot, {0, 0.55f, 1, 0.25f}) > 0.15f && ShareOf(counter, shot, {0, 0, 1, 0.4f}) > 0.2f;
}

// The expression has to match the whole text, so a second line, or a missing line end, fails.
auto IsOneLineWith(const std::string& text) {
    return AllOf(MatchesRegex("glow-kitchen: [^\n]*\n"), HasSubstr(text));
}

// Gives each test a display, a content folder and a save folder of its own.
class ProgramTest : public Test {
protected:
    // The game begins with the scene Cover, so a file of that name in the trial content puts the
    // test scene in its place.
    ProgramTest() { content.Write("Scenes/Cover.json", kTestScene); }

    // The environment is taken by value because the content folder is added to it here.
    RunningGame StartTestScene(const Process::Words& options = {}, Process::Words environment = {}) {
        environment.push_back("GLOW_TRIAL_CONTENT=" + content.Path());
        return RunningGame(display, dataFolder, options, environment);
    }

    // A status of 0 shows that the game handled the signal and shut down by itself, rather than
    // being killed by it.
    static void ExpectCleanExit(RunningGame& game, int signal = SIGTERM) {
        game.Program().Signal(signal);
        EXPECT_EQ(game.Program().Wait(), 0) << game.Program().Errors();
    }

    VirtualDisplay display;
    TemporaryFolder content;
    TemporaryFolder saves;
    // Initialised from `saves`, so it has to stay declared after it. A test can point it elsewhere
    // before it starts a game.
    std::string dataFolder = saves.Path();
};

}  // namespace

TEST_F(ProgramTest, ShowsTheCoverTheAvatarPickerAndThenTheKitchen) {
    RunningGame game(display, dataFolder);
    ASSERT_TRUE(game.ComesToShow(ShowsCover));
    EXPECT_EQ(game.Screenshot().Size(), IVec2(540, 960));
    ASSERT_TRUE(game.ComesToShow(ShowsAvatarPicker));
    // This look acts as well as judges: it clicks again for each shot that still shows the picker.
    ASSERT_TRUE(game.ComesToShow([&game](const Image& shot) {
        if (ShowsAvatarPicker(shot)) game.Click({0.5f, 0.125f});  // It takes no press until it has finished opening.
        // The cover and the kitchen both have a pale green counter at the bottom, so the cover is
        // ruled out by name.
        return ShowsKitchen(shot) && !ShowsCover(shot);
    }));

    ExpectCleanExit(game);
    EXPECT_EQ(game.Program().Errors(), "");
    // The log is read after the exit. What it says about being silent has to stay out of the error
    // output, which was just found empty.
    EXPECT_THAT(saves.Read(game::GameWorld::kLogFile), AllOf(HasSubstr("is silent"), Not(HasSubstr("Fault at"))));
}

TEST_F(ProgramTest, TheMouseIsTheFingerAndEscapeIsTheBackKey) {
    RunningGame game = StartTestScene();
    ASSERT_TRUE(game.ComesToShow(Filled(kRed, {0.5f, 0, 0.5f, 1})));
    // The drag goes up by 0.8 of the height, which has to bring in enough of the green half to
    // fill the lowest 0.4 of the list.
    game.Press({0.75f, 0.1f});
    game.MoveTo({0.75f, 0.3f});
    game.MoveTo({0.75f, 0.9f});
    // Checked before the release, so the list has to follow the finger while it is still down.
    ASSERT_TRUE(game.ComesToShow(Filled(kGreen, {0.5f, 0, 0.5f, 0.4f})));
    game.Release();

    // The opener covers 0 to 0.25 across and 0.75 to 1 up, which includes this point.
    game.Click({0.1f, 0.9f});
    ASSERT_TRUE(game.ComesToShow([](const Image& shot) { return ShareOf(Color::Hex(0xFFF8F0), shot) > 0.2f; }));
    game.PressKey("Escape");
    ASSERT_TRUE(game.ComesToShow(kShowsTestScene));
    // SIGINT has to end the game as cleanly as the usual SIGTERM.
    ExpectCleanExit(game, SIGINT);
}

TEST_F(ProgramTest, AWideWindowKeepsThePictureAndItsButtonsInTheMiddle) {
    RunningGame game = StartTestScene({"--size", "300x600"});
    ASSERT_TRUE(game.ComesToShow(kShowsTestScene));
    game.Resize({1440, 640});  // The picture is then 360 wide: a quarter.
    // The picture lies between 0.375 and 0.625 of the width, since (1440 - 360) / 2 = 540 and 540
    // / 1440 = 0.375. Its left half is blue, its right half red, and both sides beyond it show the
    // surround.
    ASSERT_TRUE(game.ComesToShow([](const Image& shot) {
        return Filled(kBlue, {0.375f, 0, 0.125f, 1})(shot) && Filled(kRed, {0.5f, 0, 0.125f, 1})(shot) &&
               ShareOf(Color::Hex(0xD5A0DB), shot, {0, 0.4f, 0.3f, 0.2f}) > 0.8f &&
               ShareOf(Color::Hex(0xD5A0DB), shot, {0.7f, 0.4f, 0.3f, 0.2f}) > 0.8f;
    }));
    // Within the picture this is (0.42 - 0.375) / 0.25 = 0.18 across, inside the opener. Taken as
    // a share of the window, 0.42 would miss it.
    game.Click({0.42f, 0.9f});
    // The picture has a quarter of the window, so a share of 0.2 in a narrow window becomes 0.05
    // here.
    EXPECT_TRUE(game.ComesToShow([](const Image& shot) { return ShareOf(Color::Hex(0xFFF8F0), shot) > 0.05f; }));
    ExpectCleanExit(game);
}

TEST_F(ProgramTest, FitsASmallDisplayOrFillsIt) {
    const VirtualDisplay laptop({1366, 768});
    // The window is kept below the 768 of the display: 704 high, and 704 * 9 / 16 = 396 wide.
    for (const auto& [options, size] :
         {std::pair<Process::Words, IVec2>{{}, {396, 704}}, {{"--fullscreen"}, {1366, 768}}}) {
        // Started directly, because StartTestScene uses the display of the fixture.
        RunningGame game(laptop, dataFolder, options, {"GLOW_TRIAL_CONTENT=" + content.Path()});
        // In full screen the picture is 432 wide and begins at about 0.34 of the width, so 0.4 to
        // 0.5 lies in its blue half in both cases.
        ASSERT_TRUE(game.ComesToShow(Filled(kBlue, {0.4f, 0, 0.1f, 1})));
        EXPECT_EQ(game.Screenshot().Size(), size);
    }
}

TEST_F(ProgramTest, ComesBackFromBeingMinimisedAndCanBeEndedThere) {
    RunningGame game = StartTestScene({"--verbose"}, {"ALSOFT_DRIVERS=null"});
    ASSERT_TRUE(game.ComesToShow(kShowsTestScene));
    game.Minimise();
    // A minimised window has no picture to look at, so the test waits for the message instead.
    ASSERT_TRUE(game.ComesToSay("Minimised"));
    game.Restore();
    ASSERT_TRUE(game.ComesToShow(kShowsTestScene));
    game.Minimise();
    ExpectCleanExit(game);
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    const struct {
        Process::Words options, environment;
        std::string said;
    } cases[] = {
        {{"--size", "big"}, {}, "'big'"},
        {{"--two\nlines"}, {}, "--two lines"},
        {{}, {"DISPLAY"}, "no display"},
        {{}, {"DISPLAY=unix:54321", "WAYLAND_DISPLAY=absent"}, "no display"},
        {{}, {"MESA_GLES_VERSION_OVERRIDE=3.0"}, "OpenGL ES 3.1"},
        {{}, {"LIBGL_DRIVERS_PATH=" + content.Path()}, "OpenGL ES 3.1"},
    };
    // The option with a line break is expected back with a space in its place, which keeps the
    // message to one line.
    for (const auto& test : cases) {
        RunningGame game = StartTestScene(test.options, test.environment);
        // The table mixes wrong options with failures of the display and the graphics, so either
        // status will do.
        EXPECT_THAT(game.Program().Wait(), Optional(AnyOf(1, 2))) << test.said;
        EXPECT_THAT(game.Program().Errors(), IsOneLineWith(test.said));
    }
}

TEST_F(ProgramTest, ABrokenDataFileIsNamedInOneLineWheneverItIsMet) {
    const std::pair<std::string, std::string> cases[] = {
        {"ProjectSettings.json", "{"},
        {"Scenes/Cover.json", R"({"components": {"Nonsense": {}}})"},
        {"Scenes/MainScene.json", R"({"extends": "Nothing"})"},  // Met only once the cover is done.
        {"Shaders/Sprite.glsl", "nonsense"},                     // Met only in drawing.
    };
    for (const auto& [file, contents] : cases) {
        const TemporaryFolder broken;
        broken.Write(file, contents);
        // Started without the test scene, so that the game's own cover plays and leads on to
        // MainScene. The trial folder holds nothing but the broken file.
        RunningGame game(display, dataFolder, {"--size", "180x320"}, {"GLOW_TRIAL_CONTENT=" + broken.Path()});
        EXPECT_EQ(game.Program().Wait(), 1) << file;
        EXPECT_THAT(game.Program().Errors(), IsOneLineWith(file));
    }
}

TEST_F(ProgramTest, ASecondCopyOnTheSameFolderIsRefused) {
    RunningGame first = StartTestScene();
    // The first copy has to be running before the second starts, or it would be open which of them
    // is refused.
    ASSERT_TRUE(first.ComesToShow(kShowsTestScene));
    RunningGame second = StartTestScene();
    EXPECT_EQ(second.Program().Wait(), 1);
    EXPECT_THAT(second.Program().Errors(), IsOneLineWith("another copy"));
    // The refusal must not have disturbed the first copy.
    ExpectCleanExit(first);
}

TEST_F(ProgramTest, AFolderThatCannotBeWrittenIsMentionedOnceAndTheGameGoesOn) {
    saves.Write("file", "");
    // A path that leads through a plain file cannot become a folder.
    dataFolder = saves / "file/folder";  // Permissions would not stop root.
    RunningGame game = StartTestScene();
    ASSERT_TRUE(game.ComesToShow(kShowsTestScene));
    ExpectCleanExit(game);
    // The pattern allows a single line, so a second warning would fail here.
    EXPECT_THAT(game.Program().Errors(), IsOneLineWith("not being saved"));
}

TEST_F(ProgramTest, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Glow Kitchen "}}) {
        // The same environment makes a normal start fail with "no display" above, so the answer
        // has to come before a display is needed.
        RunningGame game = StartTestScene({option}, {"DISPLAY"});
        EXPECT_EQ(game.Program().Wait(), 0);
        EXPECT_THAT(game.Program().Output(), HasSubstr(answer));
    }
}
