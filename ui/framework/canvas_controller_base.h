/*
 * Opens, closes and finds screens by enumerator, whose name is looked up in the matching
 * ScreenLayer. Opening and the CloseAll methods switch objects at once, while ClosePanel,
 * ClosePopup and CloseOverlay hand over to the screen's own Close. Two counts, of animations and
 * of loading, live in a service apart from the controller and switch the blocker and the loading
 * indicator. On creation the surviving instance hides the popups and the alert and sets both
 * counts to zero.
 */
#pragma once

#include <algorithm>

#include "core/framework/singletons/singleton_component.h"
#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "ui/framework/screen_layer.h"
#include "ui/framework/ui_element_base.h"
#include "ui/framework/ui_generic_alert.h"

namespace game {

/// Keeps screens in three layers that never touch each other. A screen's object is named like its enumerator.
template <class T, class Panel, class Popup, class Overlay>
class CanvasControllerBase : public SingletonCreate<T> {
public:
    static void Describe(engine::Schema<CanvasControllerBase>& schema) {
        schema.Field("panels", &CanvasControllerBase::panels);
        schema.Field("popups", &CanvasControllerBase::popups);
        schema.Field("overlays", &CanvasControllerBase::overlays);
        schema.Field("alert", &CanvasControllerBase::alert);
        schema.Field("loading", &CanvasControllerBase::loading);
        schema.Field("interactionBlocker", &CanvasControllerBase::interactionBlocker);
        schema.Field("CanvasCamera", &CanvasControllerBase::canvasCamera);
        schema.Field("canvas", &CanvasControllerBase::canvas);
        schema.Field("narrowViewScaler", &CanvasControllerBase::narrowViewScaler);
    }

    // Each hides the rest of its layer at once.
    void Open(Panel panel) { panels.Open(engine::EnumName(panel), "panel"); }
    // The type of the enumerator picks the layer, so the three template arguments must be
    // different types.
    void Open(Popup popup) { popups.Open(engine::EnumName(popup), "Popup"); }
    void Open(Overlay overlay) { overlays.Open(engine::EnumName(overlay), "Overlay"); }

    /// Animated. For a hidden panel the action runs at once; for a missing one, never.
    void ClosePanel(Panel panel, engine::Action onCloseCompleteAction = {}) {
        const engine::Ref<engine::Object> screen = panels.Find(engine::EnumName(panel));
        if (screen && screen->IsActive()) {
            // A panel's object must carry a UI_Panel, as the result is used without a check.
            screen->GetComponent<UI_Panel>()->Close(std::move(onCloseCompleteAction));
        } else if (screen && onCloseCompleteAction) {
            onCloseCompleteAction();
        }
    }

    // Animated. For a missing screen the action runs at once; for a hidden one, never.
    void ClosePopup(Popup popup, engine::Action onCloseCompleteAction = {}) {
        CloseIfShown<UI_Popup>(popups.Find(engine::EnumName(popup)), std::move(onCloseCompleteAction));
    }
    void CloseOverlay(Overlay overlay, engine::Action onCloseCompleteAction = {}) {
        CloseIfShown<UI_Overlay>(overlays.Find(engine::EnumName(overlay)), std::move(onCloseCompleteAction));
    }

    // At once: no animation, callback or sound.
    void CloseAllPanels() { panels.HideAll(); }
    void CloseAllPopups() { popups.HideAll(); }
    void CloseAllOverlays() { overlays.HideAll(); }

    bool IsPopUpOpen() const { return popups.IsAnyShown(); }

    /// From the bottom up.
    std::vector<engine::Ref<engine::Object>> ShownScreens() const {
        std::vector<engine::Ref<engine::Object>> shown;
        // This order makes the result run from the bottom up; within a layer it follows the
        // layer's own list. Empty entries are left out.
        for (const ScreenLayer* layer : {&panels, &popups, &overlays}) {
            std::ranges::copy_if(layer->screens, std::back_inserter(shown),
                                 [](const auto& screen) { return screen && screen->IsActive(); });
        }
        return shown;
    }

    // Shown or hidden; empty when no screen of the layer has an R.
    template <class R>
    engine::Ref<R> GetPanel() const {
        return panels.Get<R>();
    }
    template <class R>
    engine::Ref<R> GetPopup() const {
        return popups.Get<R>();
    }
    template <class R>
    engine::Ref<R> GetOverlay() const {
        return overlays.Get<R>();
    }

    // Can be empty when the data sets no alert.
    static engine::Ref<UI_GenericAlert> GenericAlert() { return T::Instance()->alert; }

    /// Screens that are opening or closing. Above 0 the blocker swallows all input.
    static int AnimationCount() { return engine::Service<Counts>()._animationCount; }
    // Takes the new total, not a difference. A holder such as ScreenAnimation sets the present
    // count plus 1 and later minus 1, so each must give back exactly what it took, or the blocker
    // stays up or drops too early.
    static void SetAnimationCount(int count) {
        SetCount(&Counts::_animationCount, count, "animationCount", &CanvasControllerBase::interactionBlocker);
    }
    /// Above 0 the loading indicator shows.
    static int LoadingCount() { return engine::Service<Counts>()._loadingCount; }
    static void SetLoadingCount(int count) {
        SetCount(&Counts::_loadingCount, count, "loadingCount", &CanvasControllerBase::loading);
    }

    engine::Ref<engine::Camera> CanvasCamera() {
        // The main camera stands in while the reference is empty, and is then kept for later
        // calls.
        if (!canvasCamera) canvasCamera = engine::Camera::Main();
        return canvasCamera;
    }

    // Width over height, so a portrait screen of 1125 by 2436 is narrow at about 0.46, and one of
    // 1080 by 1920 is not at 0.5625. Needs a camera to measure.
    bool NarrowAspectLayout() {
        constexpr float kNarrowAspect = 0.54f;
        const engine::Vec2 size = CanvasCamera()->PixelSize();
        return size.x / size.y < kNarrowAspect;
    }

    engine::Ref<engine::Object> interactionBlocker;
    engine::Ref<engine::Canvas> canvas;

protected:
    // The base class goes first, since Existing is asked right after it. An instance that is not
    // the existing one leaves here, before it could reset the counts that the other is using.
    void OnCreated() override {
        SingletonCreate<T>::OnCreated();
        if (T::Existing().Get() != this) return;
        // Panels and overlays keep the state they were loaded with.
        CloseAllPopups();
        if (alert) alert->object().SetActive(false);
        // The counts are not members, so those from an earlier controller could still stand.
        // Setting them to zero also hides both indicators.
        SetAnimationCount(0);
        SetLoadingCount(0);
    }

    engine::Ref<engine::RectTransform> narrowViewScaler;

private:
    struct Counts {
        int _animationCount = 0;
        int _loadingCount = 0;
    };

    // The two member pointers tie a count to its object. A count of -1 logs "Negative
    // animationCount!", is stored as 0 and hides the indicator.
    static void SetCount(int Counts::*counter, int count, std::string_view name,
                         engine::Ref<engine::Object> CanvasControllerBase::*indicator) {
        if (count < 0) engine::log::Error("Negative {}!", name);
        engine::Service<Counts>().*counter = std::max(count, 0);
        // Without a controller only the number changes; the indicator is left alone.
        const CanvasControllerBase* self = T::Existing().Get();
        if (self && self->*indicator) (self->*indicator)->SetActive(count > 0);
    }

    // For popups and overlays. ClosePanel cannot share it, because it treats hidden and missing
    // screens the other way round. The object of a shown screen must carry an Element.
    template <class Element>
    static void CloseIfShown(engine::Ref<engine::Object> screen, engine::Action onComplete) {
        if (screen && screen->IsActive()) {
            screen->GetComponent<Element>()->Close(std::move(onComplete));
        } else if (!screen && onComplete) {
            onComplete();
        }
    }

    ScreenLayer panels;
    ScreenLayer popups;
    ScreenLayer overlays;
    engine::Ref<UI_GenericAlert> alert;
    engine::Ref<engine::Object> loading;
    engine::Ref<engine::Camera> canvasCamera;
};

}  // namespace game
