// Handing ingredients to the tool stations. Each gives its ingredient back through
// CompleteIngredientAndLerpItBackToStartPos.

#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/blender/crush_controller.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

// Handed to the tutorial along with the swipe mode for ingredients that the player puts in by
// hand.
constexpr float kFirstHintDelay = 1.5f;
constexpr float kScoopingDelay = 1;

// Seconds, at a speed-up of 1.
constexpr float kBowlAsideSeconds = 2;
// The board's times are divided by the funnel's speed-up, which must not be zero: at 2, the board
// waits 0.2 seconds and slides for 0.4.
constexpr float kBoardDelay = 0.4f;
constexpr float kBoardSlideSeconds = 0.8f;
constexpr float kCutDelay = 0.2f;  ///< Into the board's slide.

}  // namespace

// Starts the station for actions that need one right away, and otherwise leaves the ingredient for
// the player. The snapped flag is reset first and set again only for cutting, blending and
// grating, so a value from the previous group doesn't linger.
void Level::PlaceCorrectTool(Ingredient& ingredient) {
    SetSnappedToControllerOnStart(false);
    switch (ingredient.bowlAction) {
        case BowlAction::Cutting:
            // The bowl makes way first, since the cutting board slides to the bowl's place.
            MoveBowlToTheSide(kBowlAsideSeconds / LevelAssets::CurrentFunnel().mainToCuttingSpeedup);
            CutIngredient(ingredient);
            UI_Ingame::OnStartRegular(ingredient);
            return SetSnappedToControllerOnStart(true);
        case BowlAction::Blend:
            BlendIngredient(ingredient);
            UI_Ingame::OnStartRegular(ingredient);
            UI_Ingame::OnNoCooldownForTutorial();
            return SetSnappedToControllerOnStart(true);
        case BowlAction::Grate:
            GrateIngredient(ingredient);
            UI_Ingame::OnStartRegular(ingredient);
            UI_Ingame::OnNoCooldownForTutorial();
            return SetSnappedToControllerOnStart(true);
        case BowlAction::Melt:
            // Without the faster flow, the ingredient stays on the table and no station is started
            // here.
            if (!LevelAssets::useFasterFlow()) break;
            MeltIngredient(ingredient);
            UI_Ingame::OnStartRegular(ingredient);
            return UI_Ingame::OnNoCooldownForTutorial();
        case BowlAction::AnimationSteps:
            // Only swiped ingredients start by themselves, and only in the faster flow; other step
            // types wait for the player.
            if (LevelAssets::useFasterFlow() && ingredient.animationStepsType == AnimationStepsType::Swipe) {
                StartScoopingSoon(ingredient);
            }
            break;
        case BowlAction::DropIn:
        case BowlAction::Shake:
        case BowlAction::Hold:
        // These actions get a hint and no station, so a Crush ingredient isn't passed to
        // CrushIngredient from here.
        case BowlAction::Crush: return UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe, kFirstHintDelay);
    }
}

void Level::StartScoopingSoon(Ingredient& ingredient) {
    // The delay is run on the ingredient, not on the level, as the callback holds a plain
    // reference to it.
    RoutineHelper::For(&ingredient).DelayedCall(kScoopingDelay, [this, &ingredient] {
        // If the player has picked something up during the delay, the automatic start gives way
        // and doesn't replace that choice.
        if (touchedIngredient) return;
        touchedIngredient = ingredient;
        IngredientInBowlStarted();
    });
}

// The shared first step of every station. The ingredient stays the touched one, and
// playingOtherAnimation stays set, until CompleteIngredientAndLerpItBackToStartPos takes it back.
void Level::HandToStation(Ingredient& ingredient) {
    touchedIngredient = ingredient;
    ingredient.StopBlink();
    UI_Ingame::OnStartRegular(ingredient);
    playingOtherAnimation = true;
}

void Level::CutIngredient(Ingredient& ingredient) {
    engine::log::Info("Cut Ingredient");
    HandToStation(ingredient);
    if (LevelAssets::CurrentFunnel().moreInterstitialLocations) {
        engine::log::Error("ShowInter:: Level: CutIngredient: Show Interstitial -> next_tool");
    }
    MoveCutBoardInPlaceAndStartCut(ingredient);
}

// Runs two timers side by side: one slides the board to the bowl's place, the other starts the cut
// before the slide has ended.
void Level::MoveCutBoardInPlaceAndStartCut(Ingredient& ingredient) {
    engine::log::Info("MoveCutBoardInPlaceAndStartCut Ingredient");
    const float speedup = LevelAssets::CurrentFunnel().mainToCuttingSpeedup;
    engine::Object& board = cutController->object();
    engine::Ref<engine::RigidBody> body = board.GetComponent<engine::RigidBody>();
    // The body is needed only for the slide and is destroyed at its end, so a later cut usually
    // adds a new one.
    if (!body) body = board.AddComponent<engine::RigidBody>();
    // Kinematic, so that the slide alone decides where the board is and gravity or collisions
    // don't move it.
    body->isKinematic = true;

    RoutineHelper::For(this).DelayedCall(kBoardDelay / speedup, [this, speedup, body] {
        // The body may have gone during the delay, so it is checked here, at every step of the
        // slide and again at the end.
        if (!body) return;
        // The start is read when the delay is over, so it is where the board really is by then.
        // The target is the bowl's place raised by the board's own height: a place at (1, 0, 2)
        // and a board at height 0.5 give (1, 0.5, 2).
        const auto slide = [body, from = body->transform().Position(),
                            to = BowlPlace() + engine::kUp * body->transform().Position().y](float t) {
            if (body) body->transform().SetPosition(engine::Lerp(from, to, t));
        };
        // A kinematic body moved at each step pushes what is in its way.
        RoutineHelper::For(this).Lerp(
            kBoardSlideSeconds / speedup, engine::Curve::Linear(), slide,
            [body] {
                if (body) engine::DestroyComponent(body);
            },
            false, true);
    });
    // While the board is on its way.
    RoutineHelper::For(&ingredient).DelayedCall((kBoardDelay + kCutDelay) / speedup, [this, &ingredient] {
        // At a speed-up of 1 this runs after 0.6 seconds, while the slide lasts from 0.4 to 1.2.
        // The controller is set up with the ingredient before the cut starts.
        cutController->Setup(ingredient);
        cutController->StartCut(ingredient, *bowl);
    });
}

void Level::BlendIngredient(Ingredient& ingredient) {
    engine::log::Info("Blend Ingredient");
    HandToStation(ingredient);
    // This flag belongs to the ingredient itself; groups in the recipe come from
    // groupWithNextIngredient.
    if (ingredient.ingredientIsGroup) {
        blenderController->StartBlendMultiObject(ingredient);
    } else {
        blenderController->StartBlending(ingredient);
    }
    CameraPositionController::SetCameraPosition(CameraPositions::Blender);
}

void Level::MeltIngredient(Ingredient& ingredient) {
    engine::log::Info("Melt Ingredient");
    HandToStation(ingredient);
    if (LevelAssets::CurrentFunnel().moreInterstitialLocations) {
        engine::log::Error("ShowInter:: Level: MeltIngredient: Show Interstitial -> next_tool");
    }
    meltController->StartMelt(ingredient);
    // Melting is shown from the view for adding ingredients.
    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients);
}

void Level::GrateIngredient(Ingredient& ingredient) {
    engine::log::Info("Grate Ingredient");
    HandToStation(ingredient);
    gratingController->StartGrating(ingredient);
    CameraPositionController::SetCameraPosition(CameraPositions::Grating);
}

// Follows the same steps as the other stations: the ingredient is handed over, then the station
// starts, then the camera moves. It shares the blender's camera position.
void Level::CrushIngredient(Ingredient& ingredient) {
    engine::log::Info("Cursh Ingredient");
    HandToStation(ingredient);
    crushController->StartCrush(ingredient);
    CameraPositionController::SetCameraPosition(CameraPositions::Blender);
}

}  // namespace game
