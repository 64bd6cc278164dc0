/*
 * Declares the static calls through which game code flashes or scales an object, together with the
 * data they draw on. The enums are the public names of private curves and materials, and CurveOf
 * and MaterialOf translate between the two. Callers need no manager at hand, since the calls
 * create one on demand. Named setups are the way to add a flash through data, without a new
 * enumerator.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace engine {
// A forward declaration is enough, as this header only holds shared pointers to materials and
// never looks inside one.
class Material;
}

namespace game {

/// Makes any object flash or pop. Its curves and materials are in the template "FeedbackManager".
class FeedbackManager : public engine::Component {
public:
    // A new enumerator needs a curve field, a line in Describe and a case in CurveOf; without the
    // case it logs an error and plays quickCurve.
    enum class FlashAnimation { Quick, Even, FastIn, FastOut, Blinking };
    // Each value picks one of the four material slots below, through MaterialOf.
    enum class FlashMaterial { Additive, AlphaBlend, AdditiveRim, AlphaBlenRim };
    enum class ScaleAnimations {
        ScaleIn,
        ScaleInBounce,
        ScaleInBounceHard,
        ScaleInBounceSoft,
        ScaleInWobbly,
        Bounce,
        BounceHard,
        BounceSoft,
        BounceWobbly,
        ScaleOut,
    };

    // A complete flash under a name. It is refused with an error if flashMaterial is empty.
    struct CustomFlash {
        static void Describe(engine::Schema<CustomFlash>& schema);

        std::string name;
        engine::Curve flashAnimation;
        std::shared_ptr<engine::Material> flashMaterial;
        engine::Color flashColor;
        // In seconds. At 0 the effect goes straight to the end of the curve and normally shows for
        // a single frame.
        float duration = 0;
        bool applyToChildren = false;
    };

    static void Describe(engine::Schema<FeedbackManager>& schema);

    /// Empty until one has been created.
    static engine::Ref<FeedbackManager> Instace();
    // The effects call this themselves; calling it earlier moves the loading of the template ahead
    // of the first effect.
    static void CheckSingltonExists();

    // What is not given is quick, additive, white and half a second long.
    static void Flash(engine::Object& targetObject, bool applyToChildren = false);
    static void Flash(engine::Object& targetObject, float duration, bool applyToChildren);
    static void Flash(engine::Object& targetObject, FlashMaterial flashMat, float duration, bool applyToChildren);
    static void Flash(engine::Object& targetObject, FlashAnimation flashAnim, float duration, bool applyToChildren);
    static void Flash(engine::Object& targetObject, FlashAnimation flashAnim, FlashMaterial flashMat,
                      engine::Color flashColor, float duration, bool applyToChildren);
    static void Flash(engine::Object& targetObject, const CustomFlash* customFlash);
    /// The last of `customFlashSetups` with that name.
    static void Flash(engine::Object& targetObject, std::string_view customFlashName);
    /// Without this, a literal would be taken for a flag.
    static void Flash(engine::Object& targetObject, const char* customFlashName) {
        Flash(targetObject, std::string_view(customFlashName));
    }

    static void Scale(engine::Object& targetObject, float duration, float scaleMultiplier);
    static void Scale(engine::Object& targetObject, ScaleAnimations scaleAnim, float duration, float scaleMultiplier);

    std::vector<CustomFlash> customFlashSetups;

private:
    // The manager, created first if need be.
    static const FeedbackManager& Ready();

    void OnCreated() override;

    const engine::Curve& CurveOf(FlashAnimation flashAnim) const;
    const engine::Curve& CurveOf(ScaleAnimations scaleAnim) const;
    const std::shared_ptr<engine::Material>& MaterialOf(FlashMaterial flashMat) const;

    // Shared originals: each flash clones the one it uses before setting colour and fade.
    std::shared_ptr<engine::Material> additiveFlashMaterial;
    std::shared_ptr<engine::Material> alphaBlendedFlashMaterial;
    std::shared_ptr<engine::Material> additiveRimFlashMaterial;
    std::shared_ptr<engine::Material> alphaBlendedRimFlashMaterial;

    // Read from 0 to 1 over the duration of the flash, whatever its length in seconds; the value
    // becomes the material's "_Fade".
    engine::Curve quickCurve;
    engine::Curve evenCurve;
    engine::Curve fastInCurve;
    engine::Curve fastOutCurve;
    engine::Curve blinking;

    // In these, 0.5 is the object's own size.
    engine::Curve scaleIn;
    engine::Curve scaleInBounce;
    engine::Curve scaleInBounceHard;
    engine::Curve scaleInBounceSoft;
    engine::Curve scaleInWobbly;
    engine::Curve bounce;
    engine::Curve bounceHard;
    engine::Curve bounceSoft;
    engine::Curve bounceWobbly;
    engine::Curve scaleOut;
};

}  // namespace game
