#include "ui/screens/photo/ui_photo_filter.h"

#include <utility>

#include "beauty/makeover/make_over_client.h"
#include "beauty/makeover/make_over_controller.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/raw_picture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/time.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/photo/filter_button.h"

namespace game {
namespace {

constexpr engine::Vec3 kEffectOffset{0, 2.5f, -3.38f};  ///< From the head.
constexpr float kLongerStayForAvatar = 3;

/// An effect is filmed at a fraction of the photo's width. Only the picture that is kept has all of it.
constexpr int kFilmReduction = 2;

}  // namespace

void UI_PhotoFilter::Describe(engine::Schema<UI_PhotoFilter>& schema) {
    schema.Base<UI_Overlay>();
    schema.Field("filterStayOnScreenDuration", &UI_PhotoFilter::filterStayOnScreenDuration);
    schema.Field("pfxAnimateDuration", &UI_PhotoFilter::pfxAnimateDuration);
    schema.Field("pfxStayOnScreenDuration", &UI_PhotoFilter::pfxStayOnScreenDuration);
    schema.Field("btnTemplate", &UI_PhotoFilter::btnTemplate);
    schema.Field("bg", &UI_PhotoFilter::bg);
    schema.Field("photoImage", &UI_PhotoFilter::photoImage);
    schema.Field("filters", &UI_PhotoFilter::filters);
    schema.Field("pfxs", &UI_PhotoFilter::pfxs);
    schema.Field("inputBlocker", &UI_PhotoFilter::inputBlocker);
}

void UI_PhotoFilter::Open(Photo source, engine::Ref<engine::Object> headTransform,
                          std::function<void(Photo)> onComplete, bool useBG, bool onlyFilter, bool avatarMakeover) {
    CanvasController& screens = *CanvasController::Instance();
    UI_PhotoFilter& overlay = *screens.GetOverlay<UI_PhotoFilter>();
    overlay.object().SetActive(false);  // An earlier showing may still be on its way out.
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
    if (!IsClosing()) engine::time::SetScale(0);
}

void UI_PhotoFilter::OnDisabled() {
    StopFilming();
    btns.Clear();
    photoImage->SetTexture(nullptr);
    sourceRT = currentResultRT = samples = nullptr;
    onComplete = nullptr;
}

void UI_PhotoFilter::Close() {
    if (IsClosing()) return;

    StopAllRoutines();
    Photo result = TakeResult();
    const auto callback = std::exchange(onComplete, nullptr);
    UI_Overlay::Close();
    if (callback) callback(std::move(result));
}

UI_PhotoFilter::Photo UI_PhotoFilter::TakeResult() {
    if (onlyFilter) {
        // A chosen filter's picture is made when it is chosen; a second one of the same would only take memory.
        if (!currentResultRT) currentResultRT = ApplySelectedFilter();
    } else if (newResultTex) {
        // The photo is filmed anew, so the one it was opened with is let go of first: two of them are 8 MB.
        const engine::IVec2 size = std::exchange(sourceRT, nullptr)->Size();
        engine::Camera& camera = *GameManager::Instance()->ssCam;
        camera.target = currentResultRT = std::make_shared<engine::RenderTexture>(size);
        camera.Render();
    }
    StopFilming();
    sourceRT = nullptr;
    return std::exchange(currentResultRT, nullptr);
}

const UI_PhotoFilter::FilterSetup& UI_PhotoFilter::GetFilterSetup(PhotoFilterType filter) const {
    if (filters.empty()) {
        static const FilterSetup kBlank;
        engine::log::Error("No filter setups!!!!");
        return kBlank;
    }
    const FilterSetup& setup =
        ListExtension::FindOrFirst(filters, [filter](const FilterSetup& other) { return other.filter == filter; });
    if (setup.filter != filter) engine::log::Error("No matching filter setup!!!! {}", engine::EnumName(filter));
    return setup;
}

UI_PhotoFilter::Photo UI_PhotoFilter::ApplySelectedFilter() const {
    return Filtered(selectedFilter, sourceRT->Size());
}

UI_PhotoFilter::Photo UI_PhotoFilter::Filtered(PhotoFilterType filter, engine::IVec2 size) const {
    Photo result = std::make_shared<engine::RenderTexture>(size);
    if (const auto& mat = GetFilterSetup(filter).mat) {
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
    if (continueToNext) StartRoutine(CloseAfter(filterStayOnScreenDuration));
}

void UI_PhotoFilter::SetPfx2(engine::Ref<FilterButton> btn, bool continueToNext) {
    MarkChosen(btn);
    if (currentPfx) engine::Destroy(currentPfx->object());
    const engine::Ref<MakeOverController> makeover = GameManager::CurrentLevel()->makeOverController;
    if (makeover && makeover->Client()) head = makeover->Client()->headT;
    engine::log::Error("{}", head ? head->Name() : "Null");
    const PFXSetup* setup = ListExtension::Find(pfxs, ListExtension::Named(selectedPfxName));
    if (setup && setup->pfx && head) PlaceEffect(*setup);
    if (!continueToNext) return;

    StartFilming();
    const float longerStay = GameManager::isAvatarMakeOver() ? kLongerStayForAvatar : 0;
    StartRoutine(CloseAfter(pfxAnimateDuration + pfxStayOnScreenDuration + longerStay));
}

void UI_PhotoFilter::PlaceEffect(const PFXSetup& setup) {
    const engine::Vec3 size = head->transform().Scale();  // A makeover's figure is smaller than a client.
    currentPfx = engine::Instantiate(*setup.pfx, head->transform().Position() + kEffectOffset * size,
                                     engine::FromEuler({}), GameManager::Instance()->object());
    engine::Object& effect = currentPfx->object();
    effect.transform().SetLocalScale(size);
    if (setup.trackHead) {
        effect.SetParent(head);
        effect.transform().SetLocalPosition(setup.headOffset);
        effect.transform().SetLocalRotation(engine::FromEuler({}));
    }
    for (const auto& part : effect.GetComponentsInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive)) {
        part->object().SetLayer(engine::layers::Index("PhotoPFX"));
        part->usesRealTime = true;
    }
    currentPfx->Play();
}

void UI_PhotoFilter::StartFilming() {
    engine::Camera& camera = *GameManager::Instance()->ssCam;
    camera.target = newResultTex = std::make_shared<engine::RenderTexture>(sourceRT->Size() / kFilmReduction);
    camera.layers = engine::LayerMask::Of({"Face", "Background", "PhotoPFX", "FaceCollider"});
    camera.SetEnabled(true);
    photoImage->SetTexture(newResultTex);
}

void UI_PhotoFilter::StopFilming() {
    if (currentPfx) engine::Destroy(currentPfx->object());
    const engine::Ref<GameManager> manager = GameManager::Existing();
    if (!std::exchange(newResultTex, nullptr) || !manager || !manager->ssCam) return;

    manager->ssCam->SetEnabled(false);
    manager->ssCam->target = nullptr;
}

engine::Routine UI_PhotoFilter::CloseAfter(float seconds) {
    inputBlocker->SetActive(true);
    if (anim) anim->Play("Chosen");
    SoundManager::PlaySound(SoundNames::CameraShutter);
    co_await engine::RealSeconds(seconds);
    Close();
}

}  // namespace game
