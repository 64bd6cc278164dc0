/*
 * Opens the makeover screen in one of its forms, shows the parts that form needs, and passes
 * confirmations on to the controller. The static openers end in OpenAs, which writes the opening's
 * state into the shared screen and then opens the overlay; OnElementShown reads that state, so it
 * has to be complete by then. Confirming a level's hair, clothes or makeup raises the input
 * blocker and calls moc, which opens the next step after a pause, and that opening lowers the
 * blocker again.
 */
#include "beauty/makeover/ui_make_over.h"

#include "beauty/makeover/make_over_controller.h"
#include "beauty/makeover/ui_progress_dots_make_over.h"
#include "engine/assets/describe.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/sprite.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

/// By step.
constexpr const char* kTitles[] = {"选择头发", "选择衣服", "选择化妆品", "选择首饰"};

UI_MakeOver& Screen() {
    return *CanvasController::Instance()->GetOverlay<UI_MakeOver>();
}

}  // namespace

void UI_MakeOver::Describe(engine::Schema<UI_MakeOver>& schema) {
    schema.Base<UI_Overlay>();
    schema.Field("title", &UI_MakeOver::title);
    schema.Field("titleIcon", &UI_MakeOver::titleIcon);
    schema.Field("btnTemplate", &UI_MakeOver::btnTemplate);
    schema.Field("btnAvatarTemplate", &UI_MakeOver::btnAvatarTemplate);
    schema.Field("inputBlocker", &UI_MakeOver::inputBlocker);
    schema.Field("topUI", &UI_MakeOver::topUI);
    schema.Field("makeoverSteps", &UI_MakeOver::makeoverSteps);
    schema.Field("confirmBtn", &UI_MakeOver::confirmBtn);
    schema.Field("makeoverStepsAvatar", &UI_MakeOver::makeoverStepsAvatar);
    schema.Field("makeoverStepsAvatarTab", &UI_MakeOver::makeoverStepsAvatarTab);
    schema.Field("scrollViewport", &UI_MakeOver::scrollViewport);
    schema.Field("confirmImage", &UI_MakeOver::confirmImage);
    schema.Field("confirmSprites", &UI_MakeOver::confirmSprites);
    schema.Field("stepProgressImages", &UI_MakeOver::stepProgressImages);
    schema.Field("stepSprites", &UI_MakeOver::stepSprites);
    schema.Field("stepSelectedSprites", &UI_MakeOver::stepSelectedSprites);
    schema.Field("makeoverJewlery", &UI_MakeOver::makeoverJewlery);
    schema.Field("makeoverJewleryAvatar", &UI_MakeOver::makeoverJewleryAvatar);
    schema.Field("jewleryRVBtn", &UI_MakeOver::jewleryRVBtn);
    schema.Field("jewleryAvatarRVBtn", &UI_MakeOver::jewleryAvatarRVBtn);
    schema.Field("jewleryAvatarSelectBtn", &UI_MakeOver::jewleryAvatarSelectBtn);
    schema.Field("exclusiveOFferText", &UI_MakeOver::exclusiveOFferText);
    schema.Operation("ClickedConfirm", &UI_MakeOver::ClickedConfirm);
    schema.Operation("ClickedConfirmAvatar", &UI_MakeOver::ClickedConfirmAvatar);
    schema.Operation("SetSelectedStep", &UI_MakeOver::SetSelectedStep);
    schema.Operation("CollectJewlery", &UI_MakeOver::CollectJewlery);
    schema.Operation("CollectJewleryAvatarUnlocked", &UI_MakeOver::CollectJewleryAvatarUnlocked);
    schema.Operation("SkipJewlery", &UI_MakeOver::SkipJewlery);
}

void UI_MakeOver::Open(MakeOverStep stepToOpen) {
    OpenAs(Form::Level, stepToOpen, GameManager::CurrentLevel()->makeOverController);
}

void UI_MakeOver::OpenAvatar(MakeOverStep stepToOpen, engine::Ref<MakeOverController> ctrl) {
    OpenAs(Form::Avatar, stepToOpen, ctrl);
}

void UI_MakeOver::OpenAvatarBG(engine::Ref<MakeOverController> ctrl) {
    // The background is no step of its own, so the screen's present step is handed back unchanged.
    OpenAs(Form::AvatarBackground, Screen().step, ctrl);
}

void UI_MakeOver::OpenAs(Form form, MakeOverStep stepToOpen, engine::Ref<MakeOverController> ctrl) {
    UI_MakeOver& screen = Screen();
    screen.step = stepToOpen;
    screen.moc = ctrl;
    screen.isAvatarMakeover = form != Form::Level;
    screen.isAvatarMakeoverSelectBG = form == Form::AvatarBackground;
    screen.avatarSettings = PlayerData::avatarSettingsGet();
    screen.isDone = false;
    // Shows the jewels at their own step only, and sets the close camera. The background form
    // leaves them alone, so they stay as they were for the photo.
    if (form != Form::AvatarBackground) ctrl->PreviewJewlery(stepToOpen == MakeOverStep::Jewlery);
    CanvasController::Instance()->Open(Overlays::MakeOver);
}

void UI_MakeOver::OnElementShown() {
    UI_Overlay::OnElementShown();
    DisableAllElements();
    // The confirmation that ended the step before left the blocker up.
    inputBlocker->SetActive(false);
    if (exclusiveOFferText) exclusiveOFferText->SetActive(!isAvatarMakeover);

    if (isAvatarMakeoverSelectBG) {
        scrollViewport->object().SetActive(true);
        topUI->SetActive(false);
        makeoverStepsAvatar->SetActive(true);
        makeoverStepsAvatarTab->SetActive(false);
        confirmImage->SetSprite(confirmSprites.at(1));
        // Returns before the title, the icon and the jewellery, which go by the step; the
        // background form doesn't use it.
        return SetupButtons(OptionNames(), SavedChoice());
    }

    if (isAvatarMakeover) {
        // SetupJewleryAvatar hides the list, so a tab opened after it must bring the list back. At
        // the jewellery tab it is hidden again further down.
        scrollViewport->object().SetActive(true);
        confirmImage->SetSprite(confirmSprites.at(0));
        topUI->SetActive(false);
        makeoverStepsAvatar->SetActive(true);
        makeoverStepsAvatarTab->SetActive(true);
        SetSelectedStepImage(step);
    } else {
        topUI->SetActive(true);
        makeoverSteps->SetActive(true);
        // A confirmation would block the screen at this step, which only the jewellery's own buttons end.
        confirmBtn->SetActive(step != MakeOverStep::Jewlery);
    }
    // kTitles runs hair, clothes, makeup, jewellery, and the step's number is the index into it
    // and for the icon, so MakeOverStep has to keep that order.
    title->SetText(kTitles[static_cast<int>(step)]);
    titleIcon->SetSprite(UI_ProgressDotsMakeOver::InOverlay().IconOf(static_cast<int>(step)));

    if (step != MakeOverStep::Jewlery) {
        SetupButtons(OptionNames(), SavedChoice());
    } else if (isAvatarMakeover) {
        SetupJewleryAvatar();
    } else {
        SetupJewlery();
    }
}

// Popups lie under this layer. The pause popup holds the time, and a step confirmed behind it would put the input
// blocker over its close button for good, so the screen makes way while one is open.
void UI_MakeOver::OnFrame() {
    const bool isInFront = !CanvasController::Instance()->IsPopUpOpen() || IsClosing();
    engine::CanvasGroup& whole = *object().GetComponent<engine::CanvasGroup>();
    // True becomes alpha 1 and false 0. Only visibility and pointer input change, so the row and
    // its highlight are as before when the popup closes.
    whole.SetAlpha(isInFront);
    whole.SetCatchesPointer(isInFront);
}

void UI_MakeOver::DisableAllElements() {
    for (const auto& part : {makeoverSteps, makeoverStepsAvatar, makeoverJewlery, makeoverJewleryAvatar}) {
        part->SetActive(false);
    }
}

// A tab's number picks from both sprite lists, which need an entry for each tab, as at() throws
// past the end. For step 1, tab 1 takes entry 1 of stepSelectedSprites, and the other tabs take
// their own entries of stepSprites.
void UI_MakeOver::SetSelectedStepImage(MakeOverStep selectedStep) {
    for (int i = 0; i < std::ssize(stepProgressImages); ++i) {
        stepProgressImages[i]->SetSprite(
            (i == static_cast<int>(selectedStep) ? stepSelectedSprites : stepSprites).at(i));
    }
}

// Changes tab by closing the screen and reopening it from Close's callback, so that OnElementShown
// builds the row for the new step. newStep has to be the number of a MakeOverStep.
void UI_MakeOver::SetSelectedStep(int newStep) {
    Close([this, newStep] {
        OpenAs(isAvatarMakeover ? Form::Avatar : Form::Level, static_cast<MakeOverStep>(newStep), moc);
    });
}

void UI_MakeOver::ClickedConfirm() {
    // Raised before anything else, so that a second tap can't confirm the same step again during
    // the controller's pause.
    inputBlocker->SetActive(true);
    if (isAvatarMakeover) return;

    sdk::Ads().ShowInterstitial("ConfirmClohtes");
    engine::log::Error("Confirm: {}", engine::EnumName(step));
    UI_ProgressDotsMakeOver::OnCompletedMakeOverStep(step);
    switch (step) {
        case MakeOverStep::Hair: return moc->SelectHairConfirm();
        case MakeOverStep::Clothes: return moc->SelectClothesConfirm();
        case MakeOverStep::Makeup: return moc->SelectMakeupConfirm();
        // The confirm button is hidden at this step, so this is a guard. The blocker comes down
        // again unless the jewellery has already been answered.
        case MakeOverStep::Jewlery:
            engine::log::Error("{}", kJewleryIsNoOption);
            return inputBlocker->SetActive(isDone);
    }
}

void UI_MakeOver::ClickedConfirmAvatar() {
    inputBlocker->SetActive(true);
    // The look is settled by now, so this goes straight to the closing pose and the photo.
    if (isAvatarMakeoverSelectBG) return moc->AvatarConfirmBG();

    moc->AvatarConfirmSteps();
    moc->SelectJewleryConfirm(avatarSettings.jewleryUnlocked);
}

}  // namespace game
