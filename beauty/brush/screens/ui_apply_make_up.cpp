/*
 * Builds the shelf of saved products for the level's kind of makeup and sees the player from
 * choosing one to the end of the step. Showing the overlay clears and refills the lists of all
 * four kinds, then leaves only the wanted one visible; if it holds a single product, that one is
 * clicked at once. Clicking a button arms the brush and hides the shelf through ToogleUI. When the
 * painting is done, GoToNextTool closes the overlay, moves the camera and completes the level's
 * makeup.
 */
#include "beauty/brush/screens/ui_apply_make_up.h"

#include "beauty/brush/screens/apply_make_up_circle_progress.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/sprite.h"
#include "level/camera/camera_position_controller.h"
#include "level/client/makeup_application.h"
#include "level/container/ingredient_container.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

// Two products are followed by three locks; five or more by none.
constexpr int kShelfPlaces = 5;  ///< Locks fill those without a product.
constexpr float kPullBackTime = 0.5f;

// Gives back a list of its own, so the shelf never edits the player's data. A type with no shelf
// yields an empty list.
UI_ApplyMakeUp::Products SavedProducts(MakeupApplicationType type) {
    switch (type) {
        case MakeupApplicationType::Lips: return PlayerData::lispStickListGet().lipsticks;
        case MakeupApplicationType::Eyes: return PlayerData::eyeShadowListGet().eyeshadows;
        case MakeupApplicationType::Cheeks: return PlayerData::blushListGet().blushes;
        case MakeupApplicationType::Face: return PlayerData::faceMaskListGet().faceMasks;
        default: return {};
    }
}

}  // namespace

void UI_ApplyMakeUp::Describe(engine::Schema<UI_ApplyMakeUp>& schema) {
    schema.Base<UI_Overlay>();
    schema.Field("background", &UI_ApplyMakeUp::background);
    schema.Field("lipstickButtonTemplate", &UI_ApplyMakeUp::lipstickButtonTemplate);
    schema.Field("eyeshadowButtonTemplate", &UI_ApplyMakeUp::eyeshadowButtonTemplate);
    schema.Field("blushButtonTemplate", &UI_ApplyMakeUp::blushButtonTemplate);
    schema.Field("facemaskButtonTemplate", &UI_ApplyMakeUp::facemaskButtonTemplate);
    schema.Field("lipstickTab", &UI_ApplyMakeUp::lipstickTab);
    schema.Field("eyeshadowTab", &UI_ApplyMakeUp::eyeshadowTab);
    schema.Field("blushTab", &UI_ApplyMakeUp::blushTab);
    schema.Field("faceMaskTab", &UI_ApplyMakeUp::faceMaskTab);
    schema.Field("lipstickScrollView", &UI_ApplyMakeUp::lipstickScrollView);
    schema.Field("eyeshadowScrollView", &UI_ApplyMakeUp::eyeshadowScrollView);
    schema.Field("blushScrollView", &UI_ApplyMakeUp::blushScrollView);
    schema.Field("faceMaskScrollView", &UI_ApplyMakeUp::faceMaskScrollView);
    schema.Field("lipstickOff", &UI_ApplyMakeUp::lipstickOff);
    schema.Field("lipstickOn", &UI_ApplyMakeUp::lipstickOn);
    schema.Field("eyeshadowOff", &UI_ApplyMakeUp::eyeshadowOff);
    schema.Field("eyeshadowOn", &UI_ApplyMakeUp::eyeshadowOn);
    schema.Field("blushOff", &UI_ApplyMakeUp::blushOff);
    schema.Field("blushOn", &UI_ApplyMakeUp::blushOn);
    schema.Field("faceMaskOff", &UI_ApplyMakeUp::faceMaskOff);
    schema.Field("faceMaskOn", &UI_ApplyMakeUp::faceMaskOn);
    schema.Field("progressCircle", &UI_ApplyMakeUp::progressCircle);
    schema.Field("applyRestMakeUp", &UI_ApplyMakeUp::applyRestMakeUp);
}

engine::Ref<UI_ApplyMakeUp> UI_ApplyMakeUp::Overlay() {
    return CanvasController::Instance()->GetOverlay<UI_ApplyMakeUp>();
}

// Gathers each kind's scattered fields into one row, so the code above them can loop. The rows
// refer to this object's members and are meant for use on the spot. Every template, tab and scroll
// view is dereferenced here, so all of them must be assigned, even for kinds that the level does
// not use.
std::array<UI_ApplyMakeUp::Kind, 4> UI_ApplyMakeUp::Kinds() {
    using enum MakeupApplicationType;
    return {{
        {Lips, *lipstickButtonTemplate, *lipstickTab, *lipstickScrollView, lipstickOff, lipstickOn, lipstickButtons},
        {Eyes, *eyeshadowButtonTemplate, *eyeshadowTab, *eyeshadowScrollView, eyeshadowOff, eyeshadowOn,
         eyeshadowButtons},
        {Cheeks, *blushButtonTemplate, *blushTab, *blushScrollView, blushOff, blushOn, blushButtons},
        {Face, *facemaskButtonTemplate, *faceMaskTab, *faceMaskScrollView, faceMaskOff, faceMaskOn, faceMaskButtons},
    }};
}

void UI_ApplyMakeUp::Kind::ShowTab(bool isOn) const {
    tab.GetComponent<engine::Picture>()->SetSprite(isOn ? on : off);
}

// The ring is emptied too, so that progress left from an earlier showing does not appear.
void UI_ApplyMakeUp::OnElementShown() {
    UI_Overlay::OnElementShown();
    SetUp();
    progressCircle->Empty();
}

void UI_ApplyMakeUp::SetUp() {
    SetupElements(GameManager::CurrentLevel()->makeupApplicationType);
}

// Can be called again at any time, as each list is cleared before it is filled. A type that
// matches no kind leaves all the lists hidden and clicks nothing.
void UI_ApplyMakeUp::SetupElements(MakeupApplicationType levelMakeupType) {
    if (applyRestMakeUp) applyRestMakeUp->SetActive(false);
    for (const Kind& kind : Kinds()) {
        const bool isWanted = kind.type == levelMakeupType;
        // Without this, every showing would add the same products after the old buttons.
        ResetList(kind.buttons);
        SetUpElements(SavedProducts(kind.type), kind.tab, kind.scrollView, kind.buttonTemplate, kind.buttons);
        // SetUpElements has just hidden the list and shown the tab if there are products; the
        // lines from here on narrow that down to the level's kind.
        kind.ShowTab(isWanted);
        // Turns off only the tab's picture. Whether the tab's object is active still depends on
        // its having products.
        kind.tab.GetComponent<engine::Picture>()->SetEnabled(isWanted);
        kind.scrollView.SetActive(isWanted);
    }

    // A second pass, because an automatic click hides every tab and list. Done within the first
    // pass, it would be undone by the kinds set up after it.
    for (const Kind& kind : Kinds()) {
        if (kind.type != levelMakeupType) continue;
        // The last product is the newest, and often the one that has just been made.
        kind.scrollView.GetComponent<engine::ScrollView>()->SetNormalizedPosition(1);
        // Counts the saved products and not the buttons, since the list also holds locks.
        AutoClickButtons(static_cast<float>(SavedProducts(kind.type).size()), kind.buttons, kind.buttonTemplate);
    }
}

void UI_ApplyMakeUp::SetUpElements(const Products& userMakeUp, engine::Object& tab, engine::Object& scrollViw,
                                   const ApplyMakeUpButtonTemplate& buttonTemplate, Buttons& buttons) {
    // A kind without products gets no tab and no buttons, not even locks.
    tab.SetActive(!userMakeUp.empty());
    scrollViw.SetActive(false);
    if (userMakeUp.empty()) return;

    for (const PlayerData::UserMadeMakeUp& product : userMakeUp) {
        // Products are saved with the name of their container, and the catalogue turns that name
        // into the picture for the button.
        const IngredientContainer& container = *MeshAssets::GetContainer(product.containerName)->template_;
        buttons.Add(buttonTemplate)->ShowProduct(product.makeUpColor, product.useGlitter, container.selectIcon);
    }
    while (buttons.Count() < kShelfPlaces) buttons.Add(buttonTemplate)->ShowLock();
}

// The count decides: with 2 or more nothing is clicked, with 1 the first button is, and with 0 the
// template stands in, so the brush is armed even without a product.
bool UI_ApplyMakeUp::AutoClickButtons(float count, const Buttons& list, ApplyMakeUpButtonTemplate& template_) {
    if (count > 1) return false;

    if (count < 1) engine::log::Error("No PlayerData.UserMade'Ingredient': {}", template_.object().Name());
    (count < 1 ? template_ : list[0]).Clicked();
    // The click has already hidden the lists through ToogleUI; this also gives each tab its
    // unselected picture.
    for (const Kind& kind : Kinds()) {
        kind.ShowTab(false);
        kind.scrollView.SetActive(false);
    }
    return true;
}

// Switches the tabs and lists of all four kinds alike. Showing just the level's kind is the work
// of SetupElements.
void UI_ApplyMakeUp::ToogleUI(bool on) {
    background->SetActive(on);
    for (const Kind& kind : Kinds()) {
        kind.scrollView.SetActive(on);
        kind.tab.SetActive(on);
    }
}

void UI_ApplyMakeUp::GoToNextTool() {
    // The level is taken now, not when the camera arrives, so the callback acts on the level in
    // which the brush finished. With no level it does nothing.
    const auto complete = [level = GameManager::CurrentLevel()] {
        if (!level) return;
        level->face->influencerAnimator->SetTrigger("Pose");
        level->ApplyMakeupComplete();
    };
    // The steps are chained by callbacks: the overlay closes, then the camera pulls back over half
    // a second, and only then come the pose and the level's completion. The inner callback is
    // copied into the outer one because this method has returned by the time they run.
    Close([complete] {
        CameraPositionController::SetCameraPosition(CameraPositions::ApplyMakeup, kPullBackTime, 0, false, complete);
    });
}

}  // namespace game
