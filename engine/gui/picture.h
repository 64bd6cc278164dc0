#pragma once

#include "engine/gui/graphic.h"

namespace engine {

struct Sprite;

/// Shows a sprite, or without one a plain colour. A sprite that has a border is sliced: its corners keep their
/// shape. A picture whose rectangle starts without a size takes the sprite's.
class Picture : public Graphic {
public:
    /// Which way it grows with its fill amount. The round ones start at the top. A sliced sprite is not cut off
    /// but made shorter, so that a bar keeps its round end.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };
    /// What becomes of a sprite whose shape is not the rectangle's.
    enum class Fit { Stretch, Contain, Cover };

    static void Describe(Schema<Picture>& schema);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { this->sprite = std::move(sprite); }
    float FillAmount() const { return Clamp01(fillAmount); }
    void SetFillAmount(float amount) { fillAmount = amount; }
    /// Gives its rectangle the sprite's size.
    void SetNativeSize();

    void BuildMesh(GraphicMesh& mesh) const override;

protected:
    void OnCreated() override;

private:
    /// A part of the sprite, in 0..1, and the place that it is stretched over.
    struct Slice {
        Rect part;
        Rect place;
    };

    /// Where the whole sprite goes.
    Rect Frame() const;
    Rect FilledPart(const Rect& frame) const;
    std::vector<Slice> NineSlices(Rect frame) const;
    void BuildSlices(GraphicMesh& mesh, const std::vector<Slice>& slices) const;
    void BuildSector(GraphicMesh& mesh, const Rect& frame) const;

    std::shared_ptr<Sprite> sprite;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::None;
    float fillAmount = 1;
    float borderScale = 1;  ///< Of the corners of a sprite that is sliced both ways.
};

}  // namespace engine
