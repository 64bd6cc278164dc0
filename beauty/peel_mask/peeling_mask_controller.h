#pragma once

#include <array>
#include <vector>

#include "core/game/audio/sound_handle.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class AttachToObjectVertex;
class FollowTargets;
class PeelMaskClient;
class PeelMaskIngredient;
class UI_PeelMaskSelect;

/// Runs a peel-mask level: sprinkles and an ingredient go into the machine, and the jelly mask that it pours is peeled
/// out of its mould, laid on the client's face and peeled off again. See docs/peel_mask.md.
class PeelingMaskController : public engine::Component {
public:
    enum class PeelState { Sprinkle, Passive, Started, Grinding, Extract, Peel, Align, PeelOffFace, Complete };

    static void Describe(engine::Schema<PeelingMaskController>& schema);

    void StartPeelMask();
    // Each takes a place in its list of the catalogue.
    void SelectSprinkle(int idx);
    void SelectIngredient(int idx);
    /// For the ingredient, once it has reached the grinder.
    void Grind();

    /// Empty before the first choice.
    engine::Ref<engine::Object> Influencer() const { return influencer; }

    engine::Ref<FollowTargets> sprinkleFollowTargets;
    engine::Ref<FollowTargets> sprinkleFollowTargetsFace;  ///< As many anchors, in the same order.
    engine::Ref<engine::Object> grindTrigger;
    engine::Ref<engine::Object> alignMask;  ///< The one that the player carries to the face.
    engine::Ref<engine::Object> maskSnapPosition;

    PeelState state = PeelState::Passive;
    engine::Ref<PeelMaskIngredient> ingredient;
    bool maskFilled = false;
    bool waitForTutorial = false;  ///< The mask takes no input.
    float peel = 0;
    float peelFace = 0;

private:
    /// The popup's hints.
    enum TutorialStep { kSprinkleStep = -1, kGrindStep, kFillStep, kPeelStep, kAlignStep, kPeelOffStep };

    // peeling_mask_controller.cpp
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Press();
    void Hold();
    void LetGo();
    void PrepareClient();
    PeelMaskClient& Client() const;
    static UI_PeelMaskSelect& mainUI();
    static bool IsRevenge();
    /// Those of the mask in the mould, the one that is carried and the one on the face.
    std::array<engine::Material*, 3> MaskMaterials() const;
    /// How far this frame's drag carries something.
    engine::Vec2 DragStep() const;

    // peeling_mask_machine.cpp
    void DropSprinkles(int idx);
    engine::Routine FinishSprinkling();
    void PickUpIngredient();
    void MoveIngredient();
    engine::Routine Grind(float grindTime);
    void ExtractMaskFluid();
    engine::Routine Extract(float duration);

    // peeling_mask_peels.cpp
    /// Adds this frame's downward drag to `amount`, and shows and sounds that. True once it has reached `enough`.
    bool PullAt(engine::Animator& mask, float& amount, float enough);
    void Peel();
    engine::Routine FinishPeelAnimation(float duration);
    void AlignMask();
    void DecayWobble();
    engine::Routine ApplyMaskToFace();
    void PeelOffFace();
    engine::Routine CompleteFacePeel();
    static void EndLevel();

    // The machine.
    engine::Ref<engine::Animator> peelMaskMachine;
    engine::Ref<engine::Object> popItFidgetHoles;
    engine::Ref<engine::Object> ingredientSpawnPosition;  ///< Where the sprinkles start to fall from.
    std::vector<engine::Ref<engine::Renderer>> juices;    ///< They take the ingredient's colour.
    engine::Ref<engine::Animator> jellyMask;              ///< The one in the mould.
    engine::Ref<engine::SkinnedMeshRenderer> jellyMaskMr;
    engine::Curve maskFillAnim;
    engine::Ref<engine::ParticleSystem> maskSparks;

    // The client's corner.
    engine::Ref<engine::Object> InfluencerSpawnPoint;
    engine::Ref<engine::Object> onFace;  ///< Holds the next three, and goes onto her head.
    engine::Ref<engine::Animator> cachedMask;
    engine::Ref<engine::Object> ghostMask;
    engine::Ref<AttachToObjectVertex> eyebrowAttach;
    engine::Ref<engine::ParticleSystem> faceSparks;
    engine::Ref<engine::ParticleSystem> placementSparks;
    float dragSensitivity = 1;
    float velocityDecay = 1;  ///< Per second.

    engine::Ref<engine::Object> influencer;
    bool ingredientPickedUp = false;
    engine::Vec3 ingredientSize;  ///< As it was made.
    engine::Vec3 ingredientWantedPosition;
    engine::Vec2 fakeVelocity;
    engine::Vec3 cachedMaskStartPos;  ///< Within `onFace`.
    SoundHandle peelingSound;
    SoundHandle grindingSound;

    int currentSprinkleID = 0;
    int sprinklesDroppedCount = 0;
    float droptRate = 0;  ///< Seconds of sprinkling since the last one fell.
    engine::Vec3 sprinkleSpawn;

    // Nothing reads these.
    engine::Ref<PeelMaskIngredient> peelMaskIngredient;
    engine::Ref<engine::Renderer> maskFluid;
};

}  // namespace game
