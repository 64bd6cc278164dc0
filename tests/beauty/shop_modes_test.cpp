// Shopping and customer service, on their real levels.

#include "beauty/customer_service/customer_answer_button.h"
#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/shopping/shopping_controlller.h"
#include "beauty/shopping/shopping_ingredient.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/gui/label.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/framework/widgets/next_btn_controller.h"

using namespace engine;
using namespace game;

namespace {

// The test bodies call Load first and then, where play is needed, Start; the helpers then act on
// the controllers of GameManager::CurrentLevel(). TapProduct and Answer go through real screen
// input, act on the first match and let time run before returning. When they find no match, FAIL
// ends only the helper, and the test carries on to its own checks.
struct ShopModesTest : ScreenTest {
    void Load(const std::string& level) {
        StartGame();
        // Set to true beforehand so that the later checks for false prove that finishing the level
        // cleared it.
        PlayerData::SetHasShownUnlockScreen(true);
        // The level under test takes the first slot of the funnel, so this must happen before
        // LoadLevel picks a level from it.
        LevelAssets::CurrentFunnel().LevelsObjects[0] =
            resources::LoadTemplate("Levels/" + level)->GetComponent<Level>();
        GameManager::Instance()->LoadLevel();
        CanvasController::Instance()->Open(Panels::Main);
        Settle();
    }

    void Start() {
        // The level starts only in the callback of the closing panel, so the two seconds cover
        // both the closing and whatever the start sets going.
        CanvasController::Instance()->ClosePanel(Panels::Main, [] { GameManager::Instance()->StartLevel(); });
        RunFor(2);
    }

    static ShoppingControlller& Shop() { return *GameManager::CurrentLevel()->shoppingController; }
    static CustomerServiceController& Desk() { return *GameManager::CurrentLevel()->customerServiceController; }

    // With isListed false this takes a product IsStillToBuy rejects, which is not the same as one
    // missing from the list. Products whose collider is off are passed over, since a tap could not
    // reach them.
    void TapProduct(bool isListed) {
        for (const auto& product : Shop().object().GetComponentsInChildren<ShoppingIngredient>()) {
            if (!product->touchedCollider->IsActiveAndEnabled() ||
                Shop().IsStillToBuy(product->ProductName()) != isListed)
                continue;
            // The centre of the collider is projected through the main camera, so the product has
            // to be in view and not covered for the tap to land on it.
            Tap(Camera::Main()->WorldToScreen(product->touchedCollider->WorldBounds().Center()));
            return RunFor(1);
        }
        FAIL() << "there is no such product";
    }

    // The three seconds come first so that the answers of the current ticket are up before they
    // are searched. Answers are told apart by their text alone, which works only while the texts
    // within a ticket differ.
    void Answer(bool isRight) {
        RunFor(3);
        for (const auto& answer : Find("CustomerService").GetComponentsInChildren<CustomerAnswerButton>()) {
            if (Desk().IsCorrectAnswer(answer->buttonText->Text()) != isRight) continue;
            Click(answer->object());
            return RunFor(6);
        }
        FAIL() << "there is no such answer";
    }
};

}  // namespace

// The shop opens with its level's load, before the player starts it.
TEST_F(ShopModesTest, TapsCountFromTheLoadAndAWrongProductStillPays) {
    Load("PantryRun");
    EXPECT_TRUE(GameState::isPlaying());
    // Load leaves the main panel open; it is closed here without the callback that Start passes,
    // so the level is still not started when the tap comes.
    CanvasController::Instance()->CloseAllPanels();
    TapProduct(true);
    EXPECT_EQ(Shop().cartIngredientNames.size(), 1);

    Start();
    TapProduct(false);
    // Counting starts at 1 because one listed product was bought before the start. With a list of
    // four, three more taps follow, and the cart ends with 1 + 1 + 3 = 5 names, one more than the
    // list. The next button has to stay inactive before each of these taps.
    for (std::size_t i = 1; i < Shop().shoppingList.size(); ++i) {
        EXPECT_FALSE(NextBtnController::instance()->GetActivity());
        TapProduct(true);
    }
    EXPECT_EQ(Shop().cartIngredientNames.size(), Shop().shoppingList.size() + 1);
    const Vec3 cart = Shop().object().FindChild("Cart")->transform().Position();
    for (const auto& product : Shop().shoppingIngredients) {
        // The Body child is measured instead of the product's root, as it is the part that has to
        // come to rest within the basket's bounds around the cart.
        const Vec3 offset = product->object().FindChild("Body")->transform().Position() - cart;
        EXPECT_TRUE(std::abs(offset.x) < 2 && std::abs(offset.z) < 1 && offset.y > 0.75f && offset.y < 3.2f)
            << product->ProductName() << " is not in the basket";
    }
    Click(NextBtnController::instance()->object().GetComponentInChildren<Button>()->object());
    RunFor(3);
    ASSERT_TRUE(IsShown("GameOverShopping"));
    // The full rewards are expected although one product in the cart was not on the list.
    EXPECT_EQ(PlayerData::FollowerCount(), Shop().followerReward);
    EXPECT_EQ(PlayerData::LikesCount(), Shop().likesReward);
    EXPECT_FALSE(PlayerData::HasShownUnlockScreen());
}

// Over the cart its parts are let go as they are, to fall without a throw or a spin.
TEST_F(ShopModesTest, ATappedProductsPartsFallFromRest) {
    Load("PantryRun");
    Start();
    const Ref<ShoppingIngredient> product = Shop().object().GetComponentInChildren<ShoppingIngredient>();
    Tap(Camera::Main()->WorldToScreen(product->touchedCollider->WorldBounds().Center()));
    // The bodies are looked up anew on each call, so the wait below sees the current state of the
    // product's children.
    const auto parts = [&] { return product->object().GetComponentsInChildren<RigidBody>(); };
    // Waiting stops at the first step that finds a part released, before a later collision can
    // change its motion. Downward speed is left out of the checks below, as gravity may already
    // have acted.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(parts(), [](auto body) { return !body->isKinematic; }); }));
    int falling = 0;
    for (const Ref<RigidBody>& part : parts()) {
        // Only bodies directly under the product count as its parts; deeper ones are skipped.
        if (part->object().Parent() != &product->object()) continue;
        SCOPED_TRACE(part->object().Name());
        ++falling;
        EXPECT_NEAR(Length(Vec2(part->velocity.x, part->velocity.z)), 0, 1e-3f);
        EXPECT_NEAR(Length(part->angularVelocity), 0, 1e-3f);
    }
    // Without this the test would pass when the loop had checked no part at all.
    EXPECT_GT(falling, 0);
}

// The finger points at a listed product wherever the camera was as the panel opened: after a retry it is still on its
// way.
TEST_F(ShopModesTest, TheTutorialFingerPointsAtAListedProductAlsoAfterARetry) {
    Load("PantryRun");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt > 0) {
            GameManager::Instance()->RetryLevel();
            RunFor(2);
        } else {
            Start();
        }
        // The finger's position is compared directly with WorldToScreen results, so both are taken
        // in screen pixels.
        const Vec2 finger(Find("Shopping/Finger").transform().Position());
        // If no listed product is found this stays huge, and the check below fails instead of
        // passing on nothing.
        float nearest = 1e9f;
        for (const auto& product : Shop().object().GetComponentsInChildren<ShoppingIngredient>()) {
            if (!Shop().IsStillToBuy(product->ProductName())) continue;
            const Vec2 place(Camera::Main()->WorldToScreen(product->transform().Position()));
            nearest = std::min(nearest, Distance(finger, place));
        }
        EXPECT_LT(nearest, 1) << "pixels from a listed product";
    }
}

TEST_F(ShopModesTest, AWrongAnswerPaysNoCoinsAndIsRetriedAndAWinPaysOnceAndOnceMoreForAView) {
    constexpr int kCoins = 60;
    Load("MorningMessages");
    Start();
    Answer(true);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // number open.
    EXPECT_EQ(TextOf("CustomerService/Likes").rfind("<sprite=1>+ ", 0), 0) << "the count-up's last text stays";
    Answer(false);
    ASSERT_TRUE(IsShown("GameOverCustomerService/Lose"));
    EXPECT_FALSE(IsShown("GameOverCustomerService/Double"));
    EXPECT_EQ(PlayerData::Currency(), 0);

    Click("GameOverCustomerService/Lose/Retry");
    RunFor(1);
    // Tickets count from 0: the first was answered correctly, so the retry resumes at the second
    // instead of starting over. Two more right answers then win.
    EXPECT_EQ(Desk().currentTicket, 1);
    Answer(true);
    Answer(true);
    ASSERT_TRUE(IsShown("GameOverCustomerService/Win"));
    EXPECT_EQ(PlayerData::Currency(), kCoins);
    EXPECT_FALSE(PlayerData::HasShownUnlockScreen());
    EXPECT_TRUE(IsShown("GameOverCustomerService/NoThanks") && !IsShown("GameOverCustomerService/Next"));

    // Without an offer both ways on are shown.
    sdk::LocalAds().SetMode(sdk::AdsMode::Offline);
    // The mode is changed while the panel is open, and the buttons get two frames to follow it.
    Step(2);
    EXPECT_TRUE(IsShown("GameOverCustomerService/NoThanks") && IsShown("GameOverCustomerService/Next"));
    EXPECT_FALSE(IsShown("GameOverCustomerService/Double"));
    sdk::LocalAds().SetMode(sdk::AdsMode::Reward);
    Step(2);

    Click("GameOverCustomerService/Double");
    RunFor(2);
    // The win paid 60 and the viewed ad pays the same again, making 120.
    EXPECT_EQ(PlayerData::Currency(), 2 * kCoins);
    // The level was loaded from index 0, so 1 means that the game has moved on by exactly one
    // level.
    EXPECT_EQ(PlayerData::SelectedLevelIdx(), 1);
}

TEST_F(ShopModesTest, TheChatShowsWhatWasEarnedAfterItsLevelLoaded) {
    Load("MorningMessages");
    // Set after the load and before the start, so a label filled in during loading would show the
    // wrong amount.
    PlayerData::SetCurrency(70);
    Start();
    EXPECT_EQ(TextOf("CustomerService/Coins"), "<sprite=0> $70");
}

TEST_F(ShopModesTest, EveryDeskHasAllItsTicketsWithDistinctAnswers) {
    int desks = 0;
    for (const Ref<Level>& level : resources::LoadTemplates<Level>("Levels")) {
        const auto desk = level->object().GetComponentInChildren<CustomerServiceController>();
        if (!desk) continue;
        ++desks;
        EXPECT_EQ(std::ssize(desk->customerInteractions), desk->ticketAmount);
        for (const auto& ticket : desk->customerInteractions) {
            std::set<std::string> texts;
            // insert reports false for a text already in the set. Two equal answers would also
            // make Answer ambiguous, as it picks by text.
            for (const auto& answer : ticket.customerAnswers) EXPECT_TRUE(texts.insert(answer.playerResponse).second);
            EXPECT_LE(ticket.correctAnswerIdx, std::ssize(texts));
        }
    }
    EXPECT_GT(desks, 0);
}

// Stocking draws every place from what is left and never refills it: a shop that asks for too much cannot open.
TEST_F(ShopModesTest, EveryShopStocksItsListAndFillsItsOtherPlaces) {
    StartGame();
    int shops = 0;
    for (const Ref<Level>& level : resources::LoadTemplates<Level>("Levels")) {
        const auto shop = level->object().GetComponentInChildren<ShoppingControlller>();
        if (!shop) continue;
        ++shops;
        SCOPED_TRACE(level->object().Name());
        const Ref<Object> stocked = Instantiate(shop->object());  // Running short is a fault, which fails the test.
        const auto products = stocked->GetComponentsInChildren<ShoppingIngredient>();
        for (const auto& entry : shop->shoppingList) {
            // A product listed twice needs at least two copies on the shelves, so both sides are
            // counted per name.
            const auto copies =
                std::ranges::count(products, entry.shoppingIngredientName, &ShoppingIngredient::ProductName);
            EXPECT_GE(copies, std::ranges::count(shop->shoppingList, entry.shoppingIngredientName,
                                                 &MeshAssets::ShoppingIngredientPopup::shoppingIngredientName))
                << entry.shoppingIngredientName;
        }
        // Each stocked copy is removed before the next shop is made, so they do not pile up in the
        // scene.
        Destroy(stocked);
    }
    EXPECT_GT(shops, 0);
}
