#pragma once

#include <optional>

#include "art/baker/recipe.h"
#include "art/toolkit/mesh/finishes.h"
#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/mesh/ornaments.h"
#include "art/toolkit/mesh/render.h"
#include "art/toolkit/picture/painter.h"

// What the things that the player handles have in common.
namespace art::toy {

inline const Lighting kOnTable{.onFloor = true, .detail = 160};
inline const Lighting kInHand{.detail = 128};

/// White, with a material colour that the game replaces.
Part Tintable(Mesh mesh, Hex color, float gloss = 0.85f);
/// Maps x and z, from -radius to radius, onto the whole of a texture.
Mesh MappedFromAbove(Mesh mesh, float radius);

/// How far from the axis a profile first reaches a height.
float RadiusAt(const Profile& profile, float y);
/// Sticks something onto a lathed shape at a height, `turns` of the way round (see Around).
Mat4 OnLathe(const Profile& profile, float y, float turns = 0.5f);
/// A printed band round a cylinder; the picture's middle is at the front.
Part Label(float radius, float bottom, float top, const flat::Painter& print);
/// A painter for a band of that size, 100 of its units to one of the world's.
flat::Painter LabelPaper(float radius, float height, flat::Ink paper);
/// A five-petalled flower with a yellow middle, facing the front.
Parts Daisy(float radius, Hex petals = kCream);

/// Lights and saves an ingredient of several moving nodes, with a node Shadow and "icons/NAME". The icon also shows
/// `extras`, which its template takes from other models. The node `covered` comes out into the light when it is used.
void SaveJointedIngredient(const Output& out, const std::string& name, Model model, const Parts& extras = {},
                           std::string_view covered = {});
/// With points added, so that none is more than `step` from the next.
Profile Subdivided(const Profile& profile, float step);

struct Ingredient {
    Parts parts;
    std::optional<Vec3> spout;  ///< Where its content comes out.
    float iconPitch = 28;       ///< Degrees; what lies down is best seen from higher up.
};

/// Bakes "NAME" (nodes Body, Spout and Shadow) and "icons/NAME".
struct IngredientRecipe : Recipe {
    IngredientRecipe(const std::string& name, std::function<Ingredient()> build);
};

}  // namespace art::toy
