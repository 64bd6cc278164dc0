#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

/// A figure with every hair style and garment on her, of which one of each kind shows.
class MakeOverClient : public engine::Component {
public:
    using Parts = std::vector<engine::Ref<engine::Object>>;

    /// For hair so full that the tiara would sink into it.
    struct TiaraLift {
        static void Describe(engine::Schema<TiaraLift>& schema);

        std::string hairMeshName;
        engine::Vec3 offset{};
    };

    static void Describe(engine::Schema<MakeOverClient>& schema);

    /// Shows the one of `parts` that has the name, in that material, and hides the others.
    static void Wear(const Parts& parts, std::string_view name, const std::shared_ptr<engine::Material>& material);
    void WearMakeupColors(const engine::Material& makeupMat) const;
    void WearMakeupAmount(const engine::Material& makeupMat) const;
    void ShowJewels(bool show) const;
    void SeatTiaraOn(const std::string& hairMeshName) const;

    Parts hairMeshes;
    Parts topClothesMeshes;
    Parts bottomClothesMeshes;
    Parts jewels;
    engine::Ref<engine::Object> tiara;
    std::vector<TiaraLift> tiaraLifts;
    engine::Ref<engine::SkinnedMeshRenderer> headMr;
    engine::Ref<engine::Object> headT;  ///< What a photo's effects centre on.
};

}  // namespace game
