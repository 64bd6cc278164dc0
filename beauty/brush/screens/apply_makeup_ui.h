#pragma once

#include "beauty/brush/apply_makeup.h"

namespace game {

/// One swatch of ApplyMakeupUI's palette.
class PaletteColor : public engine::Component {
public:
    static void Describe(engine::Schema<PaletteColor>& schema);

    engine::Color color;  ///< That of its picture.
    bool glitter = false;

private:
    void OnStart() override;
};

/// A picker for scenes of their own, which no level uses: a button for each type of brush, named like it, and a
/// palette that opens until that type has its colour.
class ApplyMakeupUI : public engine::Component {
public:
    static void Describe(engine::Schema<ApplyMakeupUI>& schema);

    void SetBrush();
    void SetBrushColor();

private:
    struct Choice {
        bool& hasChoosen;
        engine::Color& color;
        bool& glitter;
    };

    void OnStart() override;
    /// Nothing when `currentTool` names no type.
    std::optional<Choice> CurrentChoice();
    void OpenPalette() const;

    engine::Ref<engine::Object> makeupClient;
    engine::Ref<engine::Object> colorPalette;

    engine::Ref<ApplyMakeup> brush;
    std::string currentTool;
    bool hasChoosenLipstickColor = false, hasChoosenFaceMaskColor = false;
    bool hasChoosenBlushColor = false, hasChoosenEyeColor = false;
    engine::Color lipstickColor, facemaskColor, blushColor, eyeColor;
    bool lipstickGlitter = false, facemaskGlitter = false, blushGlitter = false, eyeGlitter = false;
};

}  // namespace game
