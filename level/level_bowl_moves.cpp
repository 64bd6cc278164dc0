// Taking the bowl aside, to the microwave and to the container.

#include "level/level.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/container/ingredient_container.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

// Seconds from the bowl's arrival to the heating of its content; VisitMicrowave has to wait longer
// than the trip plus this.
constexpr float kCookingTime = 1;

engine::Object& MicrowavePlace() {
    return *GameManager::Instance()->microwaveBowlPos;
}

}  // namespace

// The two ends are fixed at the call, so the bowl starts from `from` even if it stands elsewhere
// at that moment.
void Level::MoveBowl(engine::Vec3 from, engine::Vec3 to, float duration, engine::Action onComplete) {
    const auto move = [this](const engine::Vec3& position) { bowl->transform().SetPosition(position); };
    RoutineHelper::For(this).Lerp(from, to, duration, engine::Curve::EaseInOut(), kLinearBlend, move,
                                  std::move(onComplete));
}

void Level::MoveBowlToTheSide(float duration) {
    MoveBowl(BowlPlace(), ingredientBowlOffsidePosition->transform().Position(), duration);
}

void Level::MoveBowlToStartPosition(float duration) {
    MoveBowl(ingredientBowlOffsidePosition->transform().Position(), BowlPlace(), duration);
}

// onComplete runs on arrival, before the content is heated. With a trip of 2 s the heating comes 3
// s after setting out, inside the 4 s that VisitMicrowave waits.
void Level::MoveBowlToMicroWave(float duration, engine::Action onComplete) {
    engine::log::Info("Move Bowl To Microwave");
    bowl->RemoveStirObjectForMicrowave();
    MoveBowl(BowlPlace(), MicrowavePlace().transform().Position(), duration, [this, onComplete] {
        // From here on the bowl hangs outside the level's own object, which is why unloading needs
        // TakeBowlFromMicrowave.
        bowl->object().SetParent(MicrowavePlace());
        GameManager::Instance()->microwave->Play("PutIn");
        RoutineHelper::For(this).DelayedCall(kCookingTime, [this] { bowl->MicrowaveContent(); });
        if (onComplete) onComplete();
    });
}

void Level::MoveBowlBackFromMicrowave(float duration, engine::Action onComplete) {
    engine::log::Info("Move Bowl Back From Microwave");
    MoveBowl(MicrowavePlace().transform().Position(), BowlPlace(), duration, [this, onComplete] {
        // The bowl stays a child of the microwave's place until it has arrived, so an unload on
        // the way still finds it there.
        bowl->object().SetParent(ingredientBowlPosition);
        if (onComplete) onComplete();
    });
}

// Destroying the level's object would not reach a bowl parented to the microwave, so that one is
// destroyed by itself. A bowl within the level is left alone.
void Level::TakeBowlFromMicrowave() {
    if (bowl && !bowl->object().IsWithin(object())) engine::Destroy(bowl->object());
}

void Level::MoveBowlToContainer(float duration) {
    engine::log::Info("Move Bowl To Container");
    // Keeps PouringInput idle until the arrival below sets it to true.
    movedBowlToContainer = false;
    container->RemoveLid();
    bowl->AddStirToolNoStirring();
    bowl->PrepFillContainer();

    const engine::Vec3 pivot = container->bowlPivot->transform().Position();
    // The faster flow goes straight to the spot where the locked bowl pours. Otherwise the bowl
    // stops at the pivot with its depth set to 0: a pivot at (0.3, 1.2, 0.4) gives (0.3, 1.2, 0).
    const engine::Vec3 target = LevelAssets::useFasterFlow() ? ContainerPlace() : engine::Vec3(pivot.x, pivot.y, 0);
    MoveBowl(BowlPlace(), target, duration / LevelAssets::CurrentFunnel().camTransitionSpeedup, [this] {
        bowl->object().SetParent(container->bowlPivot);
        movedBowlToContainer = true;
        UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe);
    });
}

}  // namespace game
