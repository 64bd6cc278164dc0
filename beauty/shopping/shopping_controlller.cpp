/*
 * Runs a shopping level from stocked shelves to the game-over popup. On creation it puts products
 * at the authored places; after that a tap on the table casts a ray, and a product it hits goes
 * through Buy, which sends it to the cart and checks it against `currentShoppingList`. That copy
 * shrinks as the right products are bought, while `shoppingList` stays whole for the panel. Once
 * the copy is empty the next button appears, and pressing it leads through CheckOut to the end of
 * the level.
 */
#include "beauty/shopping/shopping_controlller.h"

#include "beauty/shopping/shopping_cart.h"
#include "beauty/shopping/shopping_ingredient.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/catalogue/template_name.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "level/table_pointer.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/next_btn_controller.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kRayLength = 1000;
constexpr float kGameOverDelay = 1;

constexpr auto kEntryName = &MeshAssets::ShoppingIngredientPopup::shoppingIngredientName;

/// Takes one out at random. The last is drawn only when it is alone.
template <class T>
T Draw(std::vector<T>& candidates) {
    // Integer leaves out its upper bound: three candidates give index 0 or 1. `candidates` must
    // not be empty, since at() would throw.
    const int index = engine::random::Integer(0, static_cast<int>(candidates.size()) - 1);
    T drawn = candidates.at(index);
    candidates.erase(candidates.begin() + index);
    return drawn;
}

void LetPartsFall(const Object& product) {
    // The product is moved as a whole by its transform, and its parts are let go only here.
    // Physics engines commonly want a convex mesh on a moving body, so that comes first.
    for (const Ref<Object>& part : product.Children()) {
        part->GetOrAddComponent<engine::MeshCollider>()->SetConvex(true);
        part->GetOrAddComponent<engine::RigidBody>()->isKinematic = false;
    }
}

void GiveFeedback(const Object& badge, std::string_view sound, UIFeedbackType haptic) {
    badge.GetComponent<engine::Animator>()->Play("GoodFeedback");  // The state has that name on either badge.
    SoundManager::PlaySound(sound);
    HapticFeedback::Generate(haptic);
}

}  // namespace

void ShoppingControlller::Describe(engine::Schema<ShoppingControlller>& schema) {
    schema.Field("shoppingList", &ShoppingControlller::shoppingList);
    schema.Field("followerReward", &ShoppingControlller::followerReward);
    schema.Field("likesReward", &ShoppingControlller::likesReward);
    schema.Field("shoppingIngredientsSpawnPositions", &ShoppingControlller::shoppingIngredientsSpawnPositions);
    schema.Field("shelfSpawnPosisions", &ShoppingControlller::shelfSpawnPosisions);
    schema.Field("shoppingIngredientsGroup", &ShoppingControlller::shoppingIngredientsGroup);
    schema.Field("presentPosition", &ShoppingControlller::presentPosition);
    schema.Field("goodFeedback", &ShoppingControlller::goodFeedback);
    schema.Field("badFeedback", &ShoppingControlller::badFeedback);
    schema.Field("raycastMask", &ShoppingControlller::raycastMask);
    schema.Field("moveToPresentTime", &ShoppingControlller::moveToPresentTime);
    schema.Field("moveToCartTime", &ShoppingControlller::moveToCartTime);
    schema.Field("presentDelayTime", &ShoppingControlller::presentDelayTime);
}

void ShoppingControlller::OnCreated() {
    GameState::SetIsPlaying(true);
    // The level counts as won from the start; a single wrong product in VerifyShoppingList turns
    // that to false, and nothing here turns it back.
    GameState::SetDidWinLevel(true);
    shoppingCart = object().GetComponentInChildren<ShoppingCart>();
    currentShoppingList = shoppingList;
    SpawnShoppingIngredients();
}

// Fills the places in three passes that share `pool`, the products not used yet: listed products,
// then decoys at the places left over, then the shelves. With six places and a list of four, two
// get decoys.
void ShoppingControlller::SpawnShoppingIngredients() {
    const auto& catalogue = MeshAssets::Instance().ShoppingIngredients();
    auto pool = catalogue;

    for (const auto& entry : shoppingList) {
        const auto isListed = TemplateNamed(entry.shoppingIngredientName);
        // Looked up in the catalogue and not in `pool`, so an entry that repeats is found again
        // and gets a second product.
        const auto product = std::ranges::find_if(catalogue, isListed);
        if (product == catalogue.end()) return;  // The level's list names what the shop has not.

        // Drawing also removes the place from the member, which leaves just the free ones to the
        // decoy loop.
        Object& place = *Draw(shoppingIngredientsSpawnPositions);
        Stock(*product->template_, place).TogglePFX(true);
        tutorialFingerPositions.push_back(place.transform().Position());
        // Keeps a decoy from being a product that is on the list.
        std::erase_if(pool, isListed);
    }
    for (const Ref<Object>& place : shoppingIngredientsSpawnPositions) {
        Stock(*Draw(pool).template_, *place).TogglePFX(false);
    }
    for (const Ref<Object>& place : shelfSpawnPosisions) {
        auto everything = catalogue;
        // Draw takes a reference, so it shrinks `pool` itself until that is empty; from then on it
        // draws from a fresh copy, and products may repeat.
        Stock(*Draw(pool.empty() ? everything : pool).template_, *place);
    }
}

ShoppingIngredient& ShoppingControlller::Stock(const ShoppingIngredient& product, Object& place) {
    place.SetActive(false);
    return *engine::Instantiate(product, place.transform().Position(), {}, shoppingIngredientsGroup);
}

void ShoppingControlller::OnFrame() {
    if (!GameState::isPlaying() || !PointerWentDownOnTable()) return;
    const std::optional<engine::RayHit> hit = CastHit();
    if (!hit) return;
    if (const auto product = hit->collider->object().GetComponent<ShoppingIngredient>()) Buy(*product);
}

std::optional<engine::RayHit> ShoppingControlller::CastHit() const {
    const engine::Ray ray = GameManager::Instance()->cam->ScreenRay(engine::input::PointerPosition());
    return engine::physics::Raycast(ray, kRayLength, raycastMask);
}

void ShoppingControlller::Buy(ShoppingIngredient& product) {
    // VerifyShoppingList reads this field, so it has to be set before that call and is cleared
    // after it.
    touchedShoppingIngredient = product;
    product.LeaveShelf();
    MoveShoppingIngredientToCart(product.touchedRb);
    shoppingIngredients.emplace_back(product);
    cartIngredientNames.push_back(product.ProductName());

    VerifyShoppingList();
    engine::log::Error("hit{}", product.ProductName());
    touchedShoppingIngredient = nullptr;
}

void ShoppingControlller::MoveShoppingIngredientToCart(Ref<engine::RigidBody> rb) {
    const Vec3 from = rb->transform().Position();
    const Vec3 to = presentPosition->transform().Position();
    RoutineHelper::For(this).Lerp(
        moveToPresentTime, [=](float t) { rb->transform().SetPosition(engine::Lerp(from, to, t)); },
        [rb] { LetPartsFall(rb->object()); });
}

void ShoppingControlller::VerifyShoppingList() {
    const auto entry = std::ranges::find(currentShoppingList, touchedShoppingIngredient->ProductName(), kEntryName);
    if (entry != currentShoppingList.end()) {
        // Erases one entry only: of milk, milk, egg, a first milk leaves milk, egg. A product
        // bought once more than listed is therefore a wrong one.
        currentShoppingList.erase(entry);
        GiveFeedback(*goodFeedback, SoundNames::Collect, UIFeedbackType::Success);
    } else {
        GameState::SetDidWinLevel(false);
        GiveFeedback(*badFeedback, SoundNames::CollisionSound, UIFeedbackType::ImpactHeavy);
    }

    NextBtnController& next = *NextBtnController::instance();
    // The button stays up while shopping goes on, and the activity check keeps a later tap from
    // adding the listener twice.
    if (!currentShoppingList.empty() || next.GetActivity()) return;
    next.SetActivity(true);
    next.AddListener([self = Ref<ShoppingControlller>(this)] { self->CheckOut(); });
}

bool ShoppingControlller::IsStillToBuy(const std::string& productName) const {
    return std::ranges::count(currentShoppingList, productName, kEntryName) > 0;
}

void ShoppingControlller::CheckOut() {
    sdk::Ads().ShowInterstitial("DoneShopping", [] {});
    // Stops OnFrame from taking taps during the second before the popup.
    GameState::SetIsPlaying(false);
    RoutineHelper::For(this).DelayedCall(kGameOverDelay, [this] { DelayedOpenGameOver(); });
    engine::log::Error("Done Shopping");
    NextBtnController::instance()->ResetBtn();
    NextBtnController::instance()->SetActivity(false);
}

void ShoppingControlller::DelayedOpenGameOver() {
    GameManager::Instance()->RegularLevelComleted();
    CanvasController::Instance()->Open(Popups::GameOverShopping);
}

Vec3 ShoppingControlller::GetTutorialFingerPos() const {
    // Empty until SpawnShoppingIngredients has placed a listed product.
    if (tutorialFingerPositions.empty()) {
        engine::log::Error("Fingerpositions not calculated");
        return {};
    }
    return tutorialFingerPositions[engine::random::Integer(0, static_cast<int>(tutorialFingerPositions.size()))];
}

}  // namespace game
