/*
 * Shows a photo, applies one filter or effect to it and hands the finished picture to a callback.
 * Open fills the overlay's state and builds the buttons. A choice ends up in SetFilter2 or
 * SetPfx2, which change what is shown, block input and start a timed routine that ends in Close.
 * Filters are drawn from sourceRT, while effects are filmed live by the shared screenshot camera.
 * The rewarded choices test sourceRT to see whether the showing is still on, so both Close and
 * OnDisabled clear it.
 */
#include "ui/screens/photo/ui_photo_filter.h"

#include <utility>

#include "beauty/makeover/make_over_client.h"
#include "beauty/makeover/make_over_controller.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/raw_picture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/photo/filter_button.h"

namespace game {
namespace {

constexpr engine::Vec3 kEffectOffset{0, 2.5f, -3.38f};  ///< From the head.
constexpr float kLongerStayForAvatar = 3;

}  // namespace

void UI_PhotoFilter::Describe(engine::Schema<UI_PhotoFilter>& schema) {
    schema.Base<UI_Overlay>();
    schema.Field("filterStayOnScreenDuration", &UI_PhotoFilter::filterStayOnScreenDuration);
    schema.Field("pfxAnimateDuration", &UI_PhotoFilter::pfxAnimateDuration);
    schema.Field("pfxStayOnScreenDuration", &UI_PhotoFilter::pfxStayOnScreenDuration);
    schema.Field("title", &UI_PhotoFilter::title);
    schema.Field("nextButton", &UI_PhotoFilter::nextButton);
    schema.Field("btnTemplate", &UI_PhotoFilter::btnTemplate);
    schema.Field("pfxBgTemplate", &UI_PhotoFilter::pfxBgTemplate);
    schema.Field("bg", &UI_PhotoFilter::bg);
    schema.Field("photoImage", &UI_PhotoFilter::photoImage);
    schema.Field("filters", &UI_PhotoFilter::filters);
    schema.Field("pfxs", &UI_PhotoFilter::pfxs);
    schema.Field("inputBlocker", &UI_PhotoFilter::inputBlocker);
    schema.Field("pfxBg", &UI_PhotoFilter::pfxBg);
}

void UI_PhotoFilter::Open(Photo source, engine::Ref<engine::Object> headTransform,
                          std::function<void(Photo)> onComplete, bool useBG, bool onlyFilter, bool avatarMakeover) {
    CanvasController& screens = *CanvasController::Instance();
    UI_PhotoFilter& overlay = *screens.GetOverlay<UI_PhotoFilter>();
    overlay.object().SetActive(false);  // An earlier showing may still be on its way out.
    // Filled after the deactivation, because OnDisabled clears sourceRT and onComplete, and before
    // SetupAllButtons, which draws the first preview from sourceRT and reads isAvatarMakeover for
    // its reports.
    overlay.head = headTransform;
    overlay.onlyFilter = onlyFilter;
    overlay.onComplete = std::move(onComplete);
    overlay.sourceRT = std::move(source);
    overlay.isAvatarMakeover = avatarMakeover;
    overlay.bg->SetActive(useBG);
    overlay.SetupAllButtons();
    screens.Open(Overlays::PhotoFilter);
    screens.interactionBlocker->SetActive(false);
}

void UI_PhotoFilter::OnElementShown() {
    UI_Overlay::OnElementShown();
    inputBlocker->SetActive(false);
}

void UI_PhotoFilter::OnFrame() {
    // Set again on every frame until closing starts. This is why the waits below count real
    // seconds and the effect's particles run on real time.
    if (!IsClosing()) engine::time::SetScale(0);
}

void UI_PhotoFilter::OnDisabled() {
    btns.Clear();
    photoImage->SetTexture(nullptr);
    sourceRT = newResultTex = nullptr;
    onComplete = nullptr;
}

void UI_PhotoFilter::Close() {
    if (IsClosing()) return;

    // Ends a wait that is still pending, which could otherwise run on into a later showing and
    // close that one.
    StopAllRoutines();
    Photo result = currentResultRT;
    if (onlyFilter) {
        // The kept picture may be an effect's film, so the filter is applied to the source once
        // more, while sourceRT is still set. StopFilmingUnseen compares against currentResultRT,
        // so that is dropped last.
        result = ApplySelectedFilter();
        StopFilmingUnseen();
        currentResultRT = nullptr;
    }
    // Taken out before the call, so the callback runs at most once and may itself open a new
    // showing without losing that one's callback.
    const auto callback = std::exchange(onComplete, nullptr);
    sourceRT = nullptr;
    UI_Overlay::Close();
    if (callback) callback(std::move(result));
}

const UI_PhotoFilter::FilterSetup& UI_PhotoFilter::GetFilterSetup(PhotoFilterType filter) const {
    if (filters.empty()) {
        static const FilterSetup kBlank;
        engine::log::Error("No filter setups!!!!");
        return kBlank;
    }
    // With no match the first setup stands in, and its material is used after the error is logged.
    const FilterSetup& setup =
        ListExtension::FindOrFirst(filters, [filter](const FilterSetup& other) { return other.filter == filter; });
    if (setup.filter != filter) engine::log::Error("No matching filter setup!!!! {}", engine::EnumName(filter));
    return setup;
}

engine::Ref<engine::ParticleSystem> UI_PhotoFilter::selectedPfxTemplate() const {
    const PFXSetup* setup = ListExtension::Find(pfxs, ListExtension::Named(selectedPfxName));
    return setup ? setup->pfx : nullptr;
}

// Starts from the untouched source each time, so filters don't add up: Contrast after BlueTint
// gives Contrast alone. A setup without a material gives a plain copy. sourceRT must be set.
UI_PhotoFilter::Photo UI_PhotoFilter::ApplySelectedFilter() const {
    Photo result = std::make_shared<engine::RenderTexture>(sourceRT->Size());
    if (const auto& mat = selectedFilterMat()) {
        engine::Blit(*sourceRT, *result, *mat);
    } else {
        engine::Blit(*sourceRT, *result);
    }
    return result;
}

void UI_PhotoFilter::SetFilter2(engine::Ref<FilterButton> btn, bool continueToNext) {
    // Let go of before its successor is made, so that the two are never held at once.
    photoImage->SetTexture(nullptr);
    currentResultRT = nullptr;
    currentResultRT = ApplySelectedFilter();
    photoImage->SetTexture(currentResultRT);
    MarkChosen(btn);
    if (!continueToNext) return;

    inputBlocker->SetActive(true);
    StartRoutine(CloseAfterFilter());
}

engine::Routine UI_PhotoFilter::CloseAfterFilter() {
    co_await engine::RealSeconds(filterStayOnScreenDuration);
    if (!onlyFilter) currentResultRT = ApplySelectedFilter();
    Close();
}

void UI_PhotoFilter::SetPfx2(engine::Ref<FilterButton> btn, bool continueToNext) {
    MarkChosen(btn);
    if (currentPfx) engine::Destroy(currentPfx->object());
    currentPfx = nullptr;
    engine::log::Error("{}", head ? head->Name() : "Null");
    const engine::Ref<MakeOverController> makeover = GameManager::CurrentLevel()->makeOverController;
    // The makeover client's head takes the place of the one given to Open, which stays in use when
    // there is no client.
    if (makeover && makeover->Client()) head = makeover->Client()->headT;
    const PFXSetup* setup = ListExtension::Find(pfxs, ListExtension::Named(selectedPfxName));
    if (setup && setup->pfx && head) PlaceEffect(*setup);
    if (!continueToNext) return;

    inputBlocker->SetActive(true);
    StartFilming();
    StartRoutine(CloseAfterEffect());
}

void UI_PhotoFilter::PlaceEffect(const PFXSetup& setup) {
    currentPfx = engine::Instantiate(*setup.pfx, head->transform().Position() + kEffectOffset, engine::FromEuler({}),
                                     GameManager::Instance()->object());
    engine::Object& effect = currentPfx->object();
    // A tracking effect gives up the world position above: as the head's child it sits at
    // headOffset and moves with the head.
    if (setup.trackHead) {
        effect.SetParent(head);
        effect.transform().SetLocalPosition(setup.headOffset);
        effect.transform().SetLocalRotation(engine::FromEuler({}));
    }
    // The camera mask in StartFilming lists this layer, so a part left on another one could be
    // missing from the picture.
    const int layer = engine::layers::Index("PhotoPFX");
    effect.ForEachInTree(engine::Search::IncludeInactive, [layer](engine::Object& part) { part.SetLayer(layer); });
    for (const auto& part : effect.GetComponentsInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive)) {
        // With the time scale at 0, particles on scaled time would stand still.
        part->usesRealTime = true;
    }
    currentPfx->Play();
}

void UI_PhotoFilter::StartFilming() {
    currentResultRT = ApplySelectedFilter();  // Only for its size.
    newResultTex = std::make_shared<engine::RenderTexture>(currentResultRT->Size());
    engine::Camera& camera = *GameManager::Instance()->ssCam;
    camera.target = newResultTex;
    camera.layers = engine::LayerMask::Of({"Face", "Background", "PhotoPFX", "FaceCollider"});
    camera.SetEnabled(true);
    photoImage->SetTexture(newResultTex);
}

// A filter-only photo hands back a copy without the effect, so what the camera films is shown to nobody any more.
void UI_PhotoFilter::StopFilmingUnseen() {
    engine::Camera& camera = *GameManager::Instance()->ssCam;
    // The film is newResultTex during the first wait of CloseAfterEffect and currentResultRT after
    // it. The null test matters because newResultTex is null after a plain filter, and a camera
    // without a target would otherwise match it.
    if (!camera.target || (camera.target != currentResultRT && camera.target != newResultTex)) return;
    camera.SetEnabled(false);
    camera.target = nullptr;
}

// The camera goes on drawing into the picture that is kept, so that the effect still moves in it.
engine::Routine UI_PhotoFilter::CloseAfterEffect() {
    co_await engine::RealSeconds(pfxAnimateDuration);
    // The same texture changes holder, since currentResultRT is what Close hands out.
    currentResultRT = std::exchange(newResultTex, nullptr);
    photoImage->SetTexture(currentResultRT);

    // By default 1 + 1 = 2 seconds pass in all, or 1 + (1 + 3) = 5 in an avatar makeover.
    co_await engine::RealSeconds(pfxStayOnScreenDuration +
                                 (GameManager::isAvatarMakeOver() ? kLongerStayForAvatar : 0));
    Close();
}

}  // namespace game
