/*
 * Turns one static call into a flash or a pop on an object. The shorter Flash and Scale overloads
 * fill in defaults and pass on to a fuller one, which picks a curve and a material and starts a
 * FlashEffect or ScaleEffect on the target, adding that component if it is missing. The curves and
 * materials belong to a single manager, whose reference is kept in a service; it is created from
 * its template when an effect first needs it. A custom flash brings its own curve, material,
 * colour and duration instead of going through the enums.
 */
#include "core/framework/feedback/feedback_manager.h"

#include "core/framework/feedback/flash_effect.h"
#include "core/framework/feedback/scale_effect.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/render/material.h"

namespace game {
namespace {

// Used when the caller gives no duration; the other defaults are filled in further down the chain
// of overloads.
constexpr float kUsualFlashSeconds = 0.5f;

// Written by OnCreated alone, and read through Instace().
struct FeedbackState {
    engine::Ref<FeedbackManager> _instance;
};

}  // namespace

void FeedbackManager::CustomFlash::Describe(engine::Schema<CustomFlash>& schema) {
    schema.Field("name", &CustomFlash::name);
    schema.Field("flashAnimation", &CustomFlash::flashAnimation);
    schema.Field("flashMaterial", &CustomFlash::flashMaterial);
    schema.Field("flashColor", &CustomFlash::flashColor);
    schema.Field("duration", &CustomFlash::duration);
    schema.Field("applyToChildren", &CustomFlash::applyToChildren);
}

void FeedbackManager::Describe(engine::Schema<FeedbackManager>& schema) {
    schema.Field("additiveFlashMaterial", &FeedbackManager::additiveFlashMaterial);
    schema.Field("alphaBlendedFlashMaterial", &FeedbackManager::alphaBlendedFlashMaterial);
    schema.Field("additiveRimFlashMaterial", &FeedbackManager::additiveRimFlashMaterial);
    schema.Field("alphaBlendedRimFlashMaterial", &FeedbackManager::alphaBlendedRimFlashMaterial);
    schema.Field("quickCurve", &FeedbackManager::quickCurve);
    schema.Field("evenCurve", &FeedbackManager::evenCurve);
    schema.Field("fastInCurve", &FeedbackManager::fastInCurve);
    schema.Field("fastOutCurve", &FeedbackManager::fastOutCurve);
    schema.Field("blinking", &FeedbackManager::blinking);
    schema.Field("customFlashSetups", &FeedbackManager::customFlashSetups);
    schema.Field("scaleIn", &FeedbackManager::scaleIn);
    schema.Field("scaleInBounce", &FeedbackManager::scaleInBounce);
    schema.Field("scaleInBounceHard", &FeedbackManager::scaleInBounceHard);
    schema.Field("scaleInBounceSoft", &FeedbackManager::scaleInBounceSoft);
    schema.Field("scaleInWobbly", &FeedbackManager::scaleInWobbly);
    schema.Field("bounce", &FeedbackManager::bounce);
    schema.Field("bounceHard", &FeedbackManager::bounceHard);
    schema.Field("bounceSoft", &FeedbackManager::bounceSoft);
    schema.Field("bounceWobbly", &FeedbackManager::bounceWobbly);
    schema.Field("scaleOut", &FeedbackManager::scaleOut);
}

engine::Ref<FeedbackManager> FeedbackManager::Instace() {
    return engine::Service<FeedbackState>()._instance;
}

// Does nothing while a manager is registered. Otherwise the new copy registers itself in its own
// OnCreated, which is why the result of Instantiate is not stored here.
void FeedbackManager::CheckSingltonExists() {
    if (!Instace()) engine::Instantiate(*engine::resources::LoadTemplate("FeedbackManager"));
}

// Dereferences straight after the check, so it relies on the template carrying a FeedbackManager
// and on OnCreated having run by the time Instantiate returns.
const FeedbackManager& FeedbackManager::Ready() {
    CheckSingltonExists();
    return *Instace();
}

// The first manager to be created stays. A later one destroys its whole object, not just this
// component, so nothing else should live on an object that may hold a second manager.
void FeedbackManager::OnCreated() {
    if (Instace()) {
        engine::Destroy(object());
    } else {
        engine::Service<FeedbackState>()._instance = this;
    }
}

// Flash(box) becomes Flash(box, 0.5, false), then gains Quick, then Additive and white, and only
// the last of these calls touches the object.
void FeedbackManager::Flash(engine::Object& targetObject, bool applyToChildren) {
    Flash(targetObject, kUsualFlashSeconds, applyToChildren);
}

void FeedbackManager::Flash(engine::Object& targetObject, float duration, bool applyToChildren) {
    Flash(targetObject, FlashAnimation::Quick, duration, applyToChildren);
}

void FeedbackManager::Flash(engine::Object& targetObject, FlashMaterial flashMat, float duration,
                            bool applyToChildren) {
    Flash(targetObject, FlashAnimation::Quick, flashMat, engine::kWhite, duration, applyToChildren);
}

void FeedbackManager::Flash(engine::Object& targetObject, FlashAnimation flashAnim, float duration,
                            bool applyToChildren) {
    Flash(targetObject, flashAnim, FlashMaterial::Additive, engine::kWhite, duration, applyToChildren);
}

void FeedbackManager::Flash(engine::Object& targetObject, FlashAnimation flashAnim, FlashMaterial flashMat,
                            engine::Color flashColor, float duration, bool applyToChildren) {
    // The full form, reached by every flash that is described by enums. The chosen material is
    // dereferenced, so its slot in the template must be filled. The manager's own material is not
    // altered, since FlashEffect works on a clone, and the curve is copied into the running
    // routine.
    const FeedbackManager& manager = Ready();
    targetObject.GetOrAddComponent<FlashEffect>()->StartFlashEffect(
        manager.CurveOf(flashAnim), *manager.MaterialOf(flashMat), flashColor, duration, applyToChildren);
}

void FeedbackManager::Flash(engine::Object& targetObject, const CustomFlash* customFlash) {
    CheckSingltonExists();
    // Also catches a name that was not found, which arrives here as null. The test comes before
    // GetOrAddComponent, so a failed lookup leaves the object without a new component.
    if (!customFlash || !customFlash->flashMaterial) {
        engine::log::Error("Can't find custom flash");
        return;
    }
    targetObject.GetOrAddComponent<FlashEffect>()->StartFlashEffect(
        customFlash->flashAnimation, *customFlash->flashMaterial, customFlash->flashColor, customFlash->duration,
        customFlash->applyToChildren);
}

void FeedbackManager::Flash(engine::Object& targetObject, std::string_view customFlashName) {
    const CustomFlash* last = nullptr;
    // Runs to the end without a break, so later setups override earlier ones: with "hit", "win",
    // "hit" in the list, the third entry is played. The pointer leads into the manager's own
    // vector and is used at once, not kept.
    for (const CustomFlash& setup : Ready().customFlashSetups) {
        if (setup.name == customFlashName) last = &setup;
    }
    Flash(targetObject, last);
}

void FeedbackManager::Scale(engine::Object& targetObject, float duration, float scaleMultiplier) {
    Scale(targetObject, ScaleAnimations::Bounce, duration, scaleMultiplier);
}

void FeedbackManager::Scale(engine::Object& targetObject, ScaleAnimations scaleAnim, float duration,
                            float scaleMultiplier) {
    // The curve value is clamped to 0 to 1, then doubled and multiplied by scaleMultiplier. With a
    // multiplier of 1, a value of 0.5 leaves the size alone, 0.75 gives one and a half times and 1
    // gives twice the scale the object had at the call.
    const engine::Curve& curve = Ready().CurveOf(scaleAnim);
    targetObject.GetOrAddComponent<ScaleEffect>()->StartScaleEffect(curve, duration, scaleMultiplier);
}

// The switch has no default, so a compiler can warn about an enumerator without a case. The lines
// after it are reached only by a value that has no case, such as a number cast to the enum.
const engine::Curve& FeedbackManager::CurveOf(FlashAnimation flashAnim) const {
    switch (flashAnim) {
        case FlashAnimation::Quick: return quickCurve;
        case FlashAnimation::Even: return evenCurve;
        case FlashAnimation::FastIn: return fastInCurve;
        case FlashAnimation::FastOut: return fastOutCurve;
        case FlashAnimation::Blinking: return blinking;
    }
    engine::log::Error("No, animations found, playing default");
    return quickCurve;
}

// Falls back to scaleIn, which is not the Bounce that Scale uses when no animation is named.
const engine::Curve& FeedbackManager::CurveOf(ScaleAnimations scaleAnim) const {
    switch (scaleAnim) {
        case ScaleAnimations::ScaleIn: return scaleIn;
        case ScaleAnimations::ScaleInBounce: return scaleInBounce;
        case ScaleAnimations::ScaleInBounceHard: return scaleInBounceHard;
        case ScaleAnimations::ScaleInBounceSoft: return scaleInBounceSoft;
        case ScaleAnimations::ScaleInWobbly: return scaleInWobbly;
        case ScaleAnimations::Bounce: return bounce;
        case ScaleAnimations::BounceHard: return bounceHard;
        case ScaleAnimations::BounceSoft: return bounceSoft;
        case ScaleAnimations::BounceWobbly: return bounceWobbly;
        case ScaleAnimations::ScaleOut: return scaleOut;
    }
    engine::log::Error("No Scale animation found, check that feedback Manager is setup properly");
    return scaleIn;
}

// Returns the slot itself, which is empty if the template left it unset; the fallback to additive
// covers an unknown enum value, not an empty slot.
const std::shared_ptr<engine::Material>& FeedbackManager::MaterialOf(FlashMaterial flashMat) const {
    switch (flashMat) {
        case FlashMaterial::Additive: return additiveFlashMaterial;
        case FlashMaterial::AlphaBlend: return alphaBlendedFlashMaterial;
        case FlashMaterial::AdditiveRim: return additiveRimFlashMaterial;
        case FlashMaterial::AlphaBlenRim: return alphaBlendedRimFlashMaterial;
    }
    engine::log::Error("No material of that type found, using default additive");
    return additiveFlashMaterial;
}

}  // namespace game
