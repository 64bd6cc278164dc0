#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_state.h"

namespace engine {

class Texture;

inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kStencilMark = "_Stencil";

/// The named values of a material, or the defaults of a shader. Any name can be set; one that has no value reads as
/// zero or null.
class Properties {
public:
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const { return Color::FromVector(GetVector(name)); }
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, const Color& value) { SetVector(name, value.ToVector()); }
    void SetVector(std::string_view name, const Vec4& value) { FindOrAdd(name).value = value; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(const Color& color) { SetColor(kMainColor, color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    /// Each field is a part of the state or a property: a number or flag, "#RRGGBB[AA]", a list of up to four
    /// numbers, or a texture's name.
    void ReadFields(const Data& record);
    /// Takes over all that `other` has, and keeps the rest.
    void CopyValuesFrom(const Properties& other);

    DrawState state;

private:
    struct Property {
        std::string name;
        Vec4 value;
        std::shared_ptr<Texture> texture;
    };

    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);
    void ReadProperty(const Data& field);

    std::vector<Property> properties;
};

}  // namespace engine
