#pragma once

#include "art/toolkit/props/prop.h"

namespace art::toy {

/// The measures of an open box with upright walls. Radii scale the outline.
struct Vessel {
    Parts Body(Hex color) const;
    /// A band round the mouth.
    Mesh Rim() const;
    /// A domed cover that sits on the rim; its top is at LidTop().
    Mesh Cover() const;
    /// A cushion of product that fills the hollow up to FullY().
    Mesh Content() const;

    float FullY() const { return height - 0.07f; }
    float LidTop() const { return height + lidHeight; }
    /// Lays something that faces the front on the lid, with its top to the back.
    Mat4 OnLid(float x = 0, float z = 0) const { return At({x, LidTop(), z}) * TurnX(90); }

    Outline outline = RoundOutline;
    int segments = 40;
    float radius = 1;
    float hollowRadius = 0.82f;
    float height = 0.5f;
    float floorY = 0.14f;
    float lidHeight = 0.26f;
};

/// Where an icon puts the lid, so that both it and the inside are seen.
enum class LidPose { Leaning, Lifted, Beside };

/// Something that the finished mix is poured into, shut and full.
struct Container {
    Parts body;
    Parts lid;
    Mesh content;
    float fullY = 0;     ///< The content's pivot; the game lowers it from there to show less.
    float lidY = 0;      ///< Where the lid rests.
    Hex sample = kPink;  ///< The content's colour until the game gives it another.
    LidPose iconLid = LidPose::Leaning;
    Parts dividers;  ///< Too thin to cast a clean shadow.
};

/// Bakes "NAME" (nodes Container, Lid, FluidJar and Shadow) and "icons/NAME".
struct ContainerRecipe : Recipe {
    ContainerRecipe(const std::string& name, std::function<Container()> build);
};

}  // namespace art::toy
