/*
 * Plays peel mask levels by finger in the real scene, from the choice of an ingredient to the mask
 * coming off the client's face. The helpers each carry the level one stage further and have to be
 * called in order: StartLevel, FillMould, PeelOut, PutOn. The tests then read the controller's
 * state, the hints, the sounds and where things came to lie. The last two check the start offered
 * by each kind of card and the content that the play relies on.
 */
#include <gmock/gmock.h>

#include <set>

#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/peel_mask_client.h"
#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/device/screen.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/gui/raw_picture.h"
#include "engine/render/material.h"
#include "level/level.h"
#include "tests/support/listening.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/framework/widgets/next_btn_controller.h"

using namespace engine;
using namespace game;
using namespace testing;
using sdk::AdsMode;
using PeelState = PeelingMaskController::PeelState;

struct PeelMaskTest : ScreenTest {
    static constexpr std::string_view kPlain = R"({"levelType": "PeelingMask"})";
    static constexpr std::string_view kRevenge = R"({"levelType": "PeelingMask", "isRevengeLevel": true})";
    static constexpr std::string_view kVip = R"({"levelType": "PeelingMask", "vipClient": true})";
    static constexpr std::string_view kIngredients = "PeelMaskSelect/Ingredients/Choices";
    static constexpr std::string_view kSprinkles = "PeelMaskSelect/Sprinkles/Choices";

    // Looked up at each call and never kept, because loading another level brings another
    // controller.
    static PeelingMaskController& Mode() { return *GameManager::CurrentLevel()->peelingMaskController; }
    static Object& InScene(std::string_view name) { return *Mode().object().FindDescendant(name); }
    static PeelMaskClient& Client() { return *Mode().Influencer()->GetComponent<PeelMaskClient>(); }
    // The pimples are read from a switch on her material: `_ApplyMakeup` at 1 means that they
    // show. Each call also checks that the same material has its eye texture.
    static bool HasPimples() {
        EXPECT_TRUE(Client().pimpleMaterial->GetTexture("_IrisTex")) << "her eyes are blank";
        return Client().pimpleMaterial->GetFloat("_ApplyMakeup") == 1;
    }
    // Turns fractions of the screen into pixels, so that strokes do not depend on its size: {0.5,
    // 0.5} is the middle.
    static Vec2 OnScreen(Vec2 viewport) { return viewport * Vec2(screen::Size()); }

    // Returns all the hints on show, so comparing with a single name also proves that the previous
    // hint is gone.
    static std::vector<std::string> Hints() {
        std::vector<std::string> names;
        for (const auto& hint : ShownIn("PeelMaskSelect/Hints")) names.push_back(hint->Name());
        return names;
    }

    /// The pictures the popup shows besides its two lists.
    static std::vector<std::string> PicturesBesideTheLists() {
        const auto inList = [](const engine::Ref<Picture>& picture) {
            for (const std::string_view list : {"PeelMaskSelect/Ingredients", "PeelMaskSelect/Sprinkles"}) {
                if (picture->object().IsWithin(Find(list))) return true;
            }
            return false;
        };
        std::vector<std::string> names;
        for (const auto& picture : Find("PeelMaskSelect").GetComponentsInChildren<Picture>()) {
            if (!inList(picture)) names.push_back(picture->object().Name());
        }
        return names;
    }

    void StartLevel(std::string_view level = kPlain, bool withSprinkles = false) {
        StartGame({level, kRegular});
        // Set between the start of the game and the press that begins the level. With it, the
        // sprinkles are offered before the ingredients.
        LevelAssets::CurrentFunnel().popItFidgetPeelmasks = withSprinkles;
        Click(level == kRevenge ? "Main/Revenge/Free" : "Main/PlainStart");
        RunFor(1);
    }

    /// In viewport units, leaving the finger down.
    void Drag(Vec2 from, Vec2 way, int frames = 40) {
        // The way is cut into equal steps and the last one lands exactly on its end. More frames
        // make the same stroke slower, which matters where speed is tested. The caller has to
        // Release.
        Press(OnScreen(from));
        for (int i = 1; i <= frames; ++i) MoveTo(OnScreen(from + way * (static_cast<float>(i) / frames)));
    }

    void Swipe(Vec2 from, Vec2 way) {
        Drag(from, way);
        Release();
    }

    // Chooses the first ingredient, carries it up into the machine, waits until it is ground and
    // taps the machine's button. At each of the three stages exactly one hint must show.
    // Sprinkling, where the level has it, must be over before this is called.
    void FillMould() {
        Click(*ShownIn(kIngredients).at(0));
        EXPECT_THAT(Hints(), ElementsAre("Grind"));
        Swipe({0.5f, 0.25f}, {0, 0.6f});
        ASSERT_TRUE(RunUntil([] { return Mode().state == PeelState::Extract; }));
        EXPECT_THAT(Hints(), ElementsAre("Fill"));
        Tap(OnScreen({0.6f, 0.55f}));
        ASSERT_TRUE(RunUntil([] { return Mode().maskFilled; }));
        EXPECT_THAT(Hints(), ElementsAre("Peel"));
    }

    /// Runs until the mask takes the finger in `state`, by when its hint shows.
    void AwaitInput(PeelState state, std::string_view hint) {
        // The state alone would come too early: it can already have changed while the tutorial
        // still holds the finger off.
        ASSERT_TRUE(RunUntil([&] { return Mode().state == state && !Mode().waitForTutorial; }));
        EXPECT_THAT(Hints(), ElementsAre(hint));
    }

    // A pull of 0.3 brings the mask out; 0.2 from the same point reaches a peel of only about
    // 0.26.
    void PeelOut() {
        Swipe({0.5f, 0.6f}, {0, -0.3f});
        AwaitInput(PeelState::Align, "Align");
    }

    void PutOn() {
        // Ends at 0.65 of the height, near enough to her face for the mask to snap on when the
        // finger lifts.
        Swipe({0.5f, 0.25f}, {0, 0.4f});
        AwaitInput(PeelState::PeelOffFace, "PeelOff");
    }
};

struct PeelMaskEndingTest : PeelMaskTest, WithParamInterface<bool> {};

TEST_P(PeelMaskEndingTest, TheMaskTakesPimplesAwayOrInRevengeBringsThem) {
    const bool isRevenge = GetParam();
    StartLevel(isRevenge ? kRevenge : kPlain);
    Tap(OnScreen({0.5f, 0.7f}));  // There is nothing to pick up yet.
    FillMould();
    EXPECT_EQ(Mode().ingredient->object().Name(), isRevenge ? "Chilli" : "Strawberry");
    EXPECT_EQ(InScene("StrayBrows").IsActiveInTree(), !isRevenge);
    PeelOut();
    // Her skin changes while the mask goes on. Up to then she has the look she came with, and by
    // the end of PutOn the opposite one, so the mask later comes off a face that is already
    // changed.
    EXPECT_EQ(HasPimples(), !isRevenge);
    PutOn();
    EXPECT_EQ(HasPimples(), isRevenge);

    Drag({0.5f, 0.8f}, {0, -0.47f});
    // Reached with the finger still down: the mask is off once it has been pulled far enough, not
    // when it is let go.
    ASSERT_EQ(Mode().state, PeelState::Complete);
    Release();
    // Brackets the moment the button appears, between 4.2 and 5 seconds in a revenge level and
    // between 1.2 and 2 seconds otherwise.
    RunFor(isRevenge ? 4.2f : 1.2f);
    EXPECT_FALSE(NextBtnController::instance()->GetActivity());
    RunFor(0.8f);
    Click("Screens/Next/Button");
    EXPECT_TRUE(GameState::didWinLevel());
    EXPECT_FALSE(NextBtnController::instance()->GetActivity());

    RunFor(3);
    EXPECT_EQ(Find("GameOver/Regular/Photo").GetComponent<RawPicture>()->GetTexture(),
              isRevenge ? Client().endScreenshotRevenge : Client().endScreenshot);
    if (isRevenge) {
        EXPECT_EQ(Find("GameOver/Regular/Comment/Words").GetComponent<Label>()->Text(),
                  GameManager::CurrentLevel()->clientRequestInfo.clientFlavourText);
    }
    Click("GameOver/NoThanks");
    EXPECT_EQ(PlayerData::PeelingMaskLevelCompleted(), 1);
}
// Bool() yields false and then true, so the plain level runs as /0 and the revenge level as /1.
INSTANTIATE_TEST_SUITE_P(, PeelMaskEndingTest, Bool());

// Its sound plays from the first pull until the mask comes out, finger or no finger.
TEST_F(PeelMaskTest, APeelFollowsTheFingerBothWaysAndFallsSilentOnceOut) {
    StartLevel();
    FillMould();
    Drag({0.5f, 0.6f}, {0, -0.2f});
    EXPECT_NEAR(Mode().peel, 0.26f, 0.005f);
    EXPECT_THAT(PlayingSounds(), Contains("Scoop"));
    Release();
    // One frame without a finger, as a sound tied to the touch would have stopped by then.
    Step();
    EXPECT_THAT(PlayingSounds(), Contains("Scoop"));

    // Pushes back by 0.5 what was pulled by 0.2. The peel must stop at 0 rather than go negative,
    // and the mask stays in the mould, ready to be pulled again.
    Swipe({0.5f, 0.3f}, {0, 0.5f});
    EXPECT_EQ(Mode().peel, 0);
    EXPECT_EQ(Mode().state, PeelState::Peel);

    PeelOut();
    EXPECT_THAT(PlayingSounds(), Not(Contains("Scoop")));
}

// The machine waits for its button, the mask in the mould sets without a shiver, and the client wears the mask with
// the look she had.
TEST_F(PeelMaskTest, TheMachineTheMouldAndTheClientPlayOnlyWhatTheirStepsAskFor) {
    StartLevel();
    const auto stateOf = [](std::string_view name, int layer = 0) {
        return std::string(InScene(name).GetComponent<Animator>()->CurrentState(layer));
    };
    // Does the steps of FillMould by hand, in order to look at the machine between the grinding
    // and the tap on its button.
    Click(*ShownIn(kIngredients).at(0));
    Swipe({0.5f, 0.25f}, {0, 0.6f});
    ASSERT_TRUE(RunUntil([] { return Mode().state == PeelState::Extract; }));
    EXPECT_EQ(stateOf("Machine"), "Idle") << "ground, but not yet pressed";
    Tap(OnScreen({0.6f, 0.55f}));
    ASSERT_TRUE(RunUntil([] { return Mode().maskFilled; }));
    EXPECT_EQ(stateOf("MouldMask"), "Idle");
    PeelOut();
    PutOn();
    EXPECT_EQ(std::string(Mode().Influencer()->GetComponent<Animator>()->CurrentState()), "PeelMaskIdle");
}

// A slow pull and a quick one sound alike: the loop plays at its record's volume, and only its pitch follows the pull.
TEST_F(PeelMaskTest, APeelSoundsAtItsRecordsVolumeHoweverFastItIsPulled) {
    StartLevel();
    FillMould();
    const auto& table = SoundManager::Instance()->clipData;
    // The projection compares clip names. The result is dereferenced at once, so the table must
    // have a record called Scoop.
    const float recorded = std::ranges::find(table, "Scoop", &AudioData::clipName)->volume;
    // The same way in 200 frames and then in 4, which is fifty times as fast. Two pulls of 0.05
    // are too short to bring the mask out, so the second round still finds it in the mould.
    for (const int frames : {200, 4}) {
        SCOPED_TRACE(frames);
        Drag({0.5f, 0.6f}, {0, -0.05f}, frames);
        const engine::Ref<Object> loop = SoundManager::Instance()->object().FindChild("Scoop");
        ASSERT_TRUE(loop);
        EXPECT_FLOAT_EQ(loop->GetComponent<AudioSource>()->Volume(), recorded);
        Release();
        Step();
    }
}

// Each press pops it again, from its own size rather than from where the last pop had got to.
TEST_F(PeelMaskTest, PressingTheIngredientAgainAndAgainLeavesItsSize) {
    StartLevel();
    Click(*ShownIn(kIngredients).at(0));
    const Vec3 size = Mode().ingredient->transform().LocalScale();
    for (int press = 0; press < 4; ++press) {
        Tap(OnScreen({0.5f, 0.7f}));
        // Short enough that the next press comes while the last pop is still changing the size.
        RunFor(0.08f);
    }
    RunFor(1);
    EXPECT_TRUE(IsNear(Mode().ingredient->transform().LocalScale(), size));
}

TEST_F(PeelMaskTest, TheCarriedMaskStaysInItsRectangleAndSnapsOnlyOnTheFace) {
    StartLevel();
    FillMould();
    PeelOut();
    // The first three strokes overshoot on purpose and end on the limits of the rectangle: x from
    // -49.91 to -42.42, y from 16.77 to 26.33. Each is let go there, and none may snap.
    Swipe({0.9f, 0.5f}, {-0.8f, -0.2f});
    EXPECT_TRUE(IsNear(Vec2(Mode().alignMask->transform().Position()), {-49.91f, 16.77f}));
    Swipe({0.5f, 0.1f}, {0, 0.7f});
    EXPECT_TRUE(IsNear(Vec2(Mode().alignMask->transform().Position()), {-49.91f, 26.33f}));
    Swipe({0.1f, 0.5f}, {0.8f, 0});  // Past her, 1.7 too high.
    EXPECT_TRUE(IsNear(Vec2(Mode().alignMask->transform().Position()), {-42.42f, 26.33f}));
    EXPECT_FALSE(Mode().waitForTutorial);

    // Starts from the upper right corner, where the last stroke left the mask, and goes back left
    // and down until it is over her face. The full position is compared here, depth included,
    // since a snapped mask takes that of its target.
    Swipe({0.8f, 0.5f}, {-0.28f, -0.07f});
    EXPECT_TRUE(IsNear(Mode().alignMask->transform().Position(), Mode().maskSnapPosition->transform().Position()));
}

// Pushed as far as they go, the dropper stops over corners of the bed, and the ingredient before the machine.
TEST_F(PeelMaskTest, TheDropperAndTheIngredientStopAtTheirLimits) {
    StartLevel(kPlain, true);
    Click(*ShownIn(kSprinkles).at(0));
    // The corners are given at the height from which sprinkles start, so the distance below
    // measures how far from the dropper they appear.
    const float height = InScene("SprinkleStart").transform().Position().y;
    const auto sprinkles = [] { return Mode().object().GetComponentsInChildren<PeelMaskSprinkle>(); };
    // Holds what has already been looked at, so that only sprinkles new in a frame are measured,
    // before they have fallen far.
    std::set<const Object*> seen;
    const struct {
        Vec2 from, way;
        Vec3 corner;
    } strokes[] = {{{0.5f, 0.5f}, {0.4f, 0.3f}, {4.6f, height, 0}},
                   {{0.9f, 0.8f}, {-0.8f, -0.6f}, {-4.6f, height, -7}}};
    for (const auto& [from, way, corner] : strokes) {
        SCOPED_TRACE(corner.x);
        // The finger stays down after the stroke, so the dropper goes on at its limit during the
        // 70 frames below.
        Drag(from, way);
        for (const auto& sprinkle : sprinkles()) seen.insert(&sprinkle->object());
        int fallen = 0;
        for (int frame = 0; frame < 70; ++frame, Step()) {
            for (const auto& sprinkle : sprinkles()) {
                const bool isCopy = sprinkle->object().IsWithin(Mode().sprinkleFollowTargetsFace->object());
                // The insertion comes first in the condition, so copies are remembered too. They
                // are then left out, because they lie on the face's mask and not under the
                // dropper.
                if (!seen.insert(&sprinkle->object()).second || isCopy) continue;
                ++fallen;
                EXPECT_LE(Distance(sprinkle->transform().Position(), corner), 1.001f);
            }
        }
        // Without a minimum the loop could pass with nothing dropped at all.
        EXPECT_GE(fallen, 5);
        Release();
    }

    // Sprinkling has to be finished before ingredients are offered, so the finger is held until
    // the controller turns passive.
    Press(OnScreen({0.5f, 0.5f}));
    ASSERT_TRUE(RunUntil([] { return Mode().state == PeelState::Passive; }));
    Release();
    ASSERT_TRUE(RunUntil([] { return IsShown(kIngredients); }));
    Click(*ShownIn(kIngredients).at(0));
    const float rest = Mode().ingredient->transform().Position().y;
    Drag({0.5f, 0.3f}, {0.45f, 0});
    RunFor(1.5f);
    // The height must still be the one it rested at: carrying moves the ingredient across, and it
    // stops at x 5 and z -9.
    EXPECT_TRUE(IsNear(Mode().ingredient->transform().Position(), {5, rest, -9}, 0.02f));
    Release();
    // Even from the far corner it can be carried on into the machine, so the limits do not cut off
    // the way there.
    Swipe({0.9f, 0.1f}, {-0.4f, 0.8f});
    EXPECT_TRUE(RunUntil([] { return Mode().state == PeelState::Grinding; }));
}

TEST_F(PeelMaskTest, SprinklesStayOnTheMaskFromTheMouldToTheFace) {
    StartLevel(kPlain, true);
    Click(*ShownIn(kSprinkles).at(0));
    // Sprinkling has no hint, and no empty banner either.
    EXPECT_THAT(Hints(), IsEmpty());
    EXPECT_THAT(PicturesBesideTheLists(), IsEmpty());
    Drag({0.5f, 0.5f}, {0, 0.08f}, 200);
    ASSERT_TRUE(RunUntil([] { return Mode().state == PeelState::Passive; }));
    Release();
    // A sprinkle in the mould has a copy on the mask for the face, and both are found below the
    // controller. Taking away the copies leaves the number that was dropped.
    EXPECT_THAT(Mode().object().GetComponentsInChildren<PeelMaskSprinkle>().size() -
                    Mode().sprinkleFollowTargetsFace->object().GetComponentsInChildren<PeelMaskSprinkle>().size(),
                AnyOf(41, 42));
    ASSERT_TRUE(RunUntil([] { return IsShown(kIngredients); }));
    RunFor(1);

    // Placed beside the mask, where there is no target near enough, so it must stay unattached.
    // Its parent is the controller, which keeps it out of both counts below.
    const auto stray = Instantiate(*MeshAssets::Instance().peelMaskSprinkles[0], {3, 1, 0}, {}, Mode().object());
    stray->FindNearestAttachment();
    EXPECT_FALSE(stray->followTarget);

    FillMould();
    const auto inMould = Mode().sprinkleFollowTargets->object().GetComponentsInChildren<PeelMaskSprinkle>();
    const auto copies = Mode().sprinkleFollowTargetsFace->object().GetComponentsInChildren<PeelMaskSprinkle>();
    // Some sprinkles may miss the mask, but at least 30 have to stick, and each of those needs its
    // copy.
    ASSERT_THAT(inMould, SizeIs(Ge(30)));
    ASSERT_THAT(copies, SizeIs(inMould.size()));

    PeelOut();
    // The same objects as before the peel, now above 3, which shows that they rose with the mask
    // instead of staying in the mould.
    for (const auto& sprinkle : inMould) EXPECT_GT(sprinkle->transform().Position().y, 3);
    const Vec3 face = Mode().maskSnapPosition->transform().Position();
    PutOn();
    // Checked frame by frame, because a copy that jumps away for a moment would be missed at the
    // end. The ASSERT stops at the first such frame.
    for (int frame = 0; frame < 30; ++frame, Step()) {
        for (const auto& sprinkle : copies) ASSERT_LT(Distance(sprinkle->transform().Position(), face), 4) << frame;
    }

    // They go with the mask, and do not stay on her face.
    Drag({0.5f, 0.8f}, {0, -0.47f});
    Release();
    RunFor(1);
    // Asks for the whole tree, since hiding the mask above them is enough to hide the sprinkles.
    for (const auto& sprinkle : copies) EXPECT_FALSE(sprinkle->object().IsActiveInTree());
}

TEST_F(PeelMaskTest, ASprinkleDropsWithoutATurnOfItsOwn) {
    StartLevel(kPlain, true);
    Click(*ShownIn(kSprinkles).at(0));
    Press(OnScreen({0.5f, 0.5f}));
    std::size_t dropped = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // A tiny move in each frame keeps the touch alive without carrying the dropper far.
        MoveTo(OnScreen({0.5f, 0.5f + 0.001f * static_cast<float>(frame)}));
        const auto sprinkles = Mode().object().GetComponentsInChildren<PeelMaskSprinkle>();
        // Only a frame that brought something new is examined, so the turn is read as the sprinkle
        // appears and not after it has rolled. A dot product near 1 with the default quaternion
        // means no turn.
        if (sprinkles.size() == dropped) continue;
        dropped = sprinkles.size();
        EXPECT_GT(std::abs(glm::dot(sprinkles.back()->transform().LocalRotation(), Quat())), 0.9999f) << dropped;
    }
    EXPECT_GE(dropped, 4);
    Release();
}

TEST_F(PeelMaskTest, ARewardedIngredientNeedsAConnectionAndAWatchedVideo) {
    StartLevel();
    // The last entry of the list is the one that costs a video.
    const auto honey = ShownIn(kIngredients).back();
    // The order matters: offline and declined presses must leave the list open with nothing
    // chosen, and only the watched video, coming last, ends the choice.
    for (const AdsMode mode : {AdsMode::Offline, AdsMode::Decline, AdsMode::Reward}) {
        ASSERT_TRUE(IsShown(kIngredients));
        ASSERT_FALSE(Mode().ingredient);
        LevelAssets::CurrentFunnel().peelMaskIsRV = mode == AdsMode::Reward;
        sdk::LocalAds().SetMode(mode);
        // A frame for the list to take up the new mode before it is pressed.
        Step();
        Click(*honey);
    }
    EXPECT_FALSE(IsShown(kIngredients));
    EXPECT_EQ(Mode().ingredient->object().Name(), "Honey");
    // One impression for three rounds: the list stays open, and changing the mode must not report
    // it again.
    EXPECT_THAT(Reports("rvImpression"), ElementsAre(HasSubstr("choose_ingredient")));
    // On a level that is itself rewarded, it is not added to the last mission.
    EXPECT_THAT(Reports("rvClicked"),
                ElementsAre(HasSubstr(R"("lastMissionID":1)"), HasSubstr(R"("lastMissionID":0)")));
    EXPECT_THAT(Reports("rvWatched"), ElementsAre(HasSubstr("Honey")));
}

TEST_F(PeelMaskTest, EachCardOffersTheStartThatItsFunnelFlagAsksFor) {
    // The two flags differ in the first four cases, so a card that read the wrong one would show
    // the wrong start. An empty placement means that no video is due.
    const struct {
        bool peelMaskIsRV;
        bool revengePeelIsRv;
        std::string_view start;
        std::string_view placement;
    } cases[] = {
        {false, true, "Main/PlainStart", ""},
        {true, false, "Main/OptionalStart/Start", "start_peelingMaskLevel"},
        {true, false, "Main/Revenge/Free", ""},
        {false, true, "Main/Revenge/Rewarded/Start", "start_peelingMaskLevel"},
        {false, false, "Main/Vip/Start", "start_vipClientLevel"},
    };
    // One level for each case below and in the same order, as the running index picks both.
    StartGame({kPlain, kPlain, kRevenge, kRevenge, kVip});
    for (int index = 0; const auto& [peelMaskIsRV, revengePeelIsRv, start, placement] : cases) {
        SCOPED_TRACE(start);
        LevelAssets::CurrentFunnel().peelMaskIsRV = peelMaskIsRV;
        LevelAssets::CurrentFunnel().revengePeelIsRv = revengePeelIsRv;
        PlayerData::SetSelectedLevelIdx(index++);
        // The flags and the selected level are set before this, so the loaded level and the panel
        // opened after it are built on them. The popups and panels of the previous round are
        // closed first.
        GameManager::Instance()->LoadLevel();
        CanvasController::Instance()->CloseAllPopups();
        CanvasController::Instance()->CloseAllPanels();
        CanvasController::Instance()->Open(Panels::Main);
        Settle();

        // Reports pile up over the rounds, so the press is judged by the growth: by one where a
        // placement is named, otherwise by nothing.
        const std::size_t watched = Reports("rvWatched").size();
        Click(start);
        ASSERT_TRUE(RunUntil([] { return IsShown(kIngredients); }));
        Settle();
        ASSERT_THAT(Reports("rvWatched"), SizeIs(watched + !placement.empty()));
        if (!placement.empty()) {
            EXPECT_THAT(Reports("rvWatched").back(), HasSubstr(placement));
        }
    }
}

TEST_F(PeelMaskTest, TheContentKeepsToWhatTheControllerCountsOn) {
    StartLevel();
    const MeshAssets& assets = MeshAssets::Instance();
    for (const auto& list : {assets.peelMaskIngredients, assets.peelMaskRevengeIngredients, assets.peelMaskSprinkles}) {
        // Each list needs an entry that costs no video, or a player without a connection could not
        // get past it.
        EXPECT_TRUE(std::ranges::any_of(list, [](const auto& entry) { return !entry->isRV; }));
    }
    // Both masks need the same number of targets, since what sticks in the mould is repeated on
    // the face.
    EXPECT_EQ(Mode().sprinkleFollowTargets->followTargets.size(),
              Mode().sprinkleFollowTargetsFace->followTargets.size());

    auto triggers = GameManager::CurrentLevel()->object().GetComponentsInChildren<Collider>();
    std::erase_if(triggers, [](const auto& collider) { return !collider->isTrigger; });
    // After the erasing only triggers are left, and the one at the machine must be the level's
    // only one.
    EXPECT_THAT(triggers, ElementsAre(Mode().grindTrigger->GetComponent<Collider>()));

    for (const auto& level : LevelAssets::Instance().levels) {
        if (level->levelType != LevelType::PeelingMask || level->object().Name().starts_with("Test")) continue;
        SCOPED_TRACE(level->object().Name());
        // `at` throws on an index beyond the influencers, so a level pointing at a missing client
        // fails here as well.
        const auto client = assets.influencers.at(level->jellyMaskClientIDX)->GetComponent<PeelMaskClient>();
        EXPECT_TRUE(client->endScreenshot && client->endScreenshotRevenge);
        EXPECT_TRUE(level->clientRequestInfo.clientAvatarPeelMaskAfter);
        // Holds in both directions: a revenge level must have a bully's picture, and a plain one
        // must not.
        EXPECT_EQ(level->clientRequestInfo.bullyAvatar != nullptr, level->isRevengeLevel);
    }
}
