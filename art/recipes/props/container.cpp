/*
 * Turns the measures of a box and the parts of a container into a saved model and an icon. Vessel
 * moulds each piece by running a profile round one shared outline, so the pieces meet only because
 * their radii and heights derive from the same fields. ContainerRecipe keeps the build function
 * and calls it when the recipe runs; BakeContainer then lights the parts, names them as nodes,
 * saves the model and lastly moves the lid for the picture.
 */
#include "art/recipes/props/container.h"

namespace art::toy {
namespace {

Mat4 LidForIcon(const Node& lid, LidPose pose) {
    const Vec3 size = lid.mesh.Extent().Size();
    // Dropping by the pivot's height undoes the lid's resting place: a lid that rests at 0.62
    // comes down by 0.62.
    if (pose == LidPose::Beside) return At({size.x * 0.95f, -lid.pivot.y, 0.6f});
    if (pose == LidPose::Lifted) return At({0.15f, 0.42f, 0.55f}) * About(lid.pivot, TurnZ(-12) * TurnX(12));
    return At({0.5f, 0.5f, size.z * 0.62f}) * About(lid.pivot, TurnZ(-14) * TurnX(-40));
}

void BakeContainer(const Output& out, const std::string& name, Container container) {
    // The hollow is lit as it is when empty, the content as when full, and the lid as when lifted.
    Parts filled = container.body;
    // The content must stay last, since filled.back() is what becomes FluidJar. The copy of the
    // body is lit along with it and then dropped.
    filled.push_back(Tintable(container.content, container.sample, 0.7f));
    BakeLight(filled, kOnTable);
    BakeLight(container.body, kOnTable);
    BakeLight(container.lid);

    Model model;
    model.Add("Container", container.body.Add(container.dividers));
    model.Add("FluidJar", {filled.back()}, kUp * container.fullY);
    model.Add("Lid", container.lid, kUp * container.lidY);
    model.Add("Shadow", {BakeFloorShadow(container.body)});
    SaveModel(out, name, model);
    // Posed after the save, so the saved model keeps its lid shut.
    model.Pose("Lid", LidForIcon(model.Find("Lid"), container.iconLid));
    SavePicture(out, "icons/" + name, RenderIcon(model, {.pitch = 32}));
}

}  // namespace

Parts Vessel::Body(Hex color) const {
    const float foot = std::min(0.2f, height * 0.35f);
    // This wall ends at radius and the hollow starts at hollowRadius, which leaves an open ring at
    // the top. Rim() has to cover it.
    const Profile outside{{0, 0},         {radius * 0.7f, 0},      {radius * 0.96f, 0},
                          {radius, foot}, {radius, height - 0.1f}, {radius, height - 0.03f}};
    const Profile inside{{hollowRadius, height},
                         {hollowRadius, floorY + 0.1f},
                         {hollowRadius, floorY},
                         {hollowRadius * 0.8f, floorY},
                         {0, floorY}};
    return {{Mould(outline, outside, segments).Paint(Linear(color) * 1.15f), kGlaze},
            {Mould(outline, inside, segments).Paint(Linear(kCream) * 1.15f), kGlaze}};
}

Mesh Vessel::Rim() const {
    const float outer = radius + 0.03f, inner = hollowRadius - 0.012f;
    return Mould(outline,
                 {{radius, height - 0.1f},
                  {outer, height - 0.08f},
                  {outer, height + 0.025f},
                  {inner, height + 0.025f},
                  {inner, height - 0.05f}},
                 segments, 2);
}

Mesh Vessel::Cover() const {
    // This is 0.005 below the top of the rim, so no slit shows between them.
    const float outer = radius + 0.02f, bottom = height + 0.02f;
    return Mould(outline,
                 {{0, bottom},
                  {outer * 0.9f, bottom},
                  {outer, bottom},
                  {outer + 0.01f, Lerp(bottom, LidTop(), 0.5f)},
                  {outer * 0.96f, LidTop() - 0.02f},
                  {outer * 0.8f, LidTop()},
                  {outer * 0.62f, LidTop()},
                  {outer * 0.35f, LidTop()},
                  {0, LidTop()}},
                 segments);
}

Mesh Vessel::Content() const {
    // Slightly wider than the hollow, to bury the edge in the wall. At height 0.5 the cushion
    // rises from 0.37 to 0.49, under the cover's 0.52.
    const float edge = hollowRadius + 0.01f;
    const Profile cushion{
        {edge, FullY() - 0.06f}, {edge * 0.93f, FullY() + 0.01f}, {edge * 0.6f, FullY() + 0.05f}, {0, FullY() + 0.06f}};
    return MappedFromAbove(Mould(outline, cushion, segments, 2), edge);
}

ContainerRecipe::ContainerRecipe(const std::string& name, std::function<Container()> build)
    : Recipe(name, [=](const Output& out) { BakeContainer(out, name, build()); }) {}

}  // namespace art::toy
