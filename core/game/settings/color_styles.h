#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_asset.h"
#include "core/game/catalogue/makeup_application_type.h"

namespace engine {
class Material;
struct Sprite;
class Texture;
}  // namespace engine

namespace game {

enum class ColorType { Safe = -2, Dangerous, Red, Blue, Green, Yellow, Purple, Orange };

/// Colours, materials and pictures that many parts of the game share.
class ColorStyles : public SingletonAssetCustom<ColorStyles> {
public:
    struct ColorStyleData {
        static void Describe(engine::Schema<ColorStyleData>& schema);

        ColorType colorType = ColorType::Red;
        engine::Color color;
    };

    /// How an ingredient looks once it is in the bowl.
    struct IngredientTextures {
        static void Describe(engine::Schema<IngredientTextures>& schema);

        std::string name;
        engine::Color diffuse;
        float smoothness = 0.5f;
        float metallic = 0;
        bool glitter = false;
        std::shared_ptr<engine::Texture> tex;
    };

    struct MaterialData {
        static void Describe(engine::Schema<MaterialData>& schema);

        std::string name;
        std::shared_ptr<engine::Material> faceMaterial;
        std::shared_ptr<engine::Material> toolMaterial;
    };

    struct FaceAnimations {
        static void Describe(engine::Schema<FaceAnimations>& schema);

        MakeupApplicationType applicationtype = MakeupApplicationType::Eyes;
        std::shared_ptr<engine::Material> mat;
    };

    static void Describe(engine::Schema<ColorStyles>& schema);

    // What is not found gives the first entry of its list.
    static ColorStyleData GetColorStyle(ColorType ct);
    static ColorStyleData GetDefaultColorStyle();
    /// Null when there are none at all.
    static const IngredientTextures* GetIngredientTexture(std::string_view textureName);
    static std::shared_ptr<engine::Sprite> GetAvatarBG(std::string_view bg);

    static std::vector<std::string> ingredientTextureNames();
    static std::vector<std::string> GetMaterialNames();

    void Init() override {}
    /// Gives every colour type an entry, in order.
    void OnValueChanged() override;

    std::vector<ColorStyleData> colorStyles;
    std::shared_ptr<engine::Material> normalBGMaterial;
    std::shared_ptr<engine::Material> bonusLevelMaterial;
    std::shared_ptr<engine::Material> sponsorLevelMaterial;
    std::shared_ptr<engine::Material> ingredientContentMaterial;
    std::vector<IngredientTextures> ingredientTextures;
    std::vector<MaterialData> materials;
    std::shared_ptr<engine::Sprite> ingredientIconPlus;  ///< Stands for an ingredient that the player will choose.
    std::vector<std::shared_ptr<engine::Sprite>> avatarBgs;

    // Nothing reads these.
    std::vector<std::shared_ptr<engine::Material>> bowlMaterials;
    std::vector<FaceAnimations> faceAnims;
};

}  // namespace game
