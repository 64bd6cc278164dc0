#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace game {

enum class PhotoFilterType { None, BlackAndWhite, BlueTint, OrangeTint, Contrast, RedSaturate };

/// The records of the photo overlay, which are named through it: UI_PhotoFilter::FilterSetup.
struct PhotoSetups {
    struct FilterSetup {
        static void Describe(engine::Schema<FilterSetup>& schema);

        std::string name;
        PhotoFilterType filter = PhotoFilterType::None;
        std::shared_ptr<engine::Material> mat;  ///< Turns the source picture into the filtered one.
        std::shared_ptr<engine::Sprite> icon;
        engine::Color color = engine::kWhite;
    };

    struct PFXSetup {
        static void Describe(engine::Schema<PFXSetup>& schema);

        std::string name;  ///< Also its identity, here and in reports.
        std::shared_ptr<engine::Sprite> icon;
        engine::Ref<engine::ParticleSystem> pfx;  ///< A template; optional.
        engine::Color color = engine::kWhite;
        bool trackHead = false;
        engine::Vec3 headOffset{-33, 0, 0};
    };

    /// What the authored list of filter setups becomes: exactly one setup for each type, at the type's place. A type
    /// with none gets a blank setup; of several for one type the first stays.
    static std::vector<FilterSetup> OneFilterSetupPerType(std::vector<FilterSetup> authored);

    /// One button.
    struct SetupClass {
        engine::Color color;
        std::shared_ptr<engine::Sprite> sprite;
        bool isRV = false;
        std::string label;
        bool isFilter = false;
        PhotoFilterType filterType = PhotoFilterType::None;
        std::string effectType = {};
    };
};

}  // namespace game
