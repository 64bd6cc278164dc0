#pragma once

// Drawings that several families of pictures use. Each fits a square of kMotifSize units.

#include "art/toolkit/picture/painter.h"

namespace art::flat {

inline constexpr float kMotifSize = 200;

using Motif = std::function<void(Painter&)>;

/// The motif alone on a square picture.
Image Drawn(const Motif& motif, int pixels);
/// The motif with the white edge and soft shadow that set it off from any background.
Image Sticker(const Motif& motif, int pixels);

void Coin(Painter& painter);
void GlossyHeart(Painter& painter);
void GlossyStar(Painter& painter);
void Lipstick(Painter& painter);
void Strawberry(Painter& painter);
void MixingBowl(Painter& painter);

}  // namespace art::flat
