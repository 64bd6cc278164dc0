#pragma once

#include <memory>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "engine/math/curve.h"
#include "level/level_enums.h"

namespace engine {
class Animator;
class Material;
class Renderer;
struct Sprite;
}  // namespace engine

namespace game {

/// The jar or case that the finished mix is poured into.
class IngredientContainer : public CustomBehaviour {
public:
    static void Describe(engine::Schema<IngredientContainer>& schema);

    /// Finds its parts by name, and makes those that are missing.
    void OnValueChanged() override;

    void SetFluidLevel(float progress);
    /// Shows the pour at `fillProgress`, of which the first quarter is the stream on its way down.
    void FillOverMaterial(const std::shared_ptr<engine::Material>& contentMat, float fillProgress);
    void RemoveLid() const;
    /// The lid stays on the table when the container goes to the client.
    void LeaveLid() const;

    std::shared_ptr<engine::Sprite> selectIcon;
    std::vector<MakeupApplicationType> compatibleApplicationTypes;

    // The bowl over it. Offsets are from the container's place on the table.
    engine::Ref<engine::Object> bowlPivot;
    MoveAxis moveAxis = MoveAxis::Y;
    engine::Vec2 xMoveLimits{-1, 1};
    engine::Vec2 zMoveLimits{-4, 4};
    engine::Vec2 pourPos{0, 2};  ///< Across, and along `moveAxis`.

    engine::Ref<engine::Renderer> contentRenderer;
    engine::Ref<engine::Object> lid;
    engine::Ref<engine::Animator> anim;

private:
    void OnCreated() override;

    void EnsureBowlPivot();
    void EnsureContent();

    engine::Vec2 fluidLevels;  ///< The content's local height when empty and when full.
    engine::Curve fluidScaleCurve = engine::Curve::Constant(1);
    float fluidMaxScale = 0;

    // Nothing reads this.
    float previewFluidProgress = 0;
};

}  // namespace game
