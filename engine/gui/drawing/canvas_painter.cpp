/*
 * Paint walks the canvases in the order given and collects the graphics to be drawn, each with the
 * state handed down to it and its matrix to the screen. Whatever lies under the last graphic that
 * covers the screen is dropped. The others build their meshes, which are moved to the screen,
 * clipped and given to the batcher run by run. The batcher draws once it has all runs, and then
 * the opaque rectangles are reported to the overlay. Items, batches and rectangles are not emptied
 * here, so one painter serves one call of Paint.
 */
#include "engine/gui/drawing/canvas_painter.h"

#include <array>

#include "engine/base/service.h"
#include "engine/device/screen.h"
#include "engine/gui/canvas.h"
#include "engine/gui/clip_region.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel: less than this rounds to nothing.
constexpr float kInvisible = 0.5f / 255;
constexpr float kAligned = 0.01f;  ///< Pixels that a rectangle's side may lean.

/// Each does no more for a pixel than its job needs.
struct GuiMaterials {
    std::shared_ptr<Material> plain = Material::WithShader("GuiPlain");
    std::shared_ptr<Material> greyed = Material::WithShader("GuiGreyed");
    std::shared_ptr<Material> lettering = Material::WithShader("GuiLettering");
};

// The order matters: lettering needs its own shader even if the graphic brings a material. Null
// stands for plain texture times colour, the one case in which Batcher looks for the clear parts
// of a texture.
std::shared_ptr<Material> MaterialFor(const Graphic& graphic, const GraphicMesh::Paint& paint, float greyness) {
    const GuiMaterials& materials = Service<GuiMaterials>();
    if (paint.IsLettering()) return materials.lettering;
    if (graphic.SharedMaterial()) return graphic.SharedMaterial();
    if (!paint.texture) return materials.plain;
    return greyness > 0 ? materials.greyed : nullptr;
}

Rect WholeScreen() {
    return Rect::FromCorners({}, screen::Size());
}

// The root of the area scale, so turning or mirroring changes nothing: a scale of 2 by 8 gives 4.
float PixelsPerUnit(const Mat4& toScreen) {
    return std::sqrt(std::abs(toScreen[0].x * toScreen[1].y - toScreen[0].y * toScreen[1].x));
}

}  // namespace

void CanvasPainter::Paint(const std::vector<Ref<Canvas>>& canvases, Overlay& overlay) {
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->FitScreen();
        Collect(canvas->object(), {});
    }
    // Searched from the back, since the topmost cover hides the most.
    if (const auto cover = std::find_if(items.rbegin(), items.rend(), CoversScreen); cover != items.rend()) {
        // base() points one past the item found. With the cover at index 2 of 5, items 0 and 1 go
        // and the cover itself stays.
        items.erase(items.begin(), cover.base() - 1);
        overlay.CoverScreen();
    }
    for (const Item& item : items) item.graphic->Guarded([&] { PaintItem(item); });
    batcher.DrawInto(overlay);
    for (const Rect& rect : opaqueRects) overlay.HideScene(rect);
}

// Takes inherited by value, so what one child adds never reaches its siblings. An object's
// graphics are listed before its children's, which puts them underneath.
void CanvasPainter::Collect(const Object& object, Inherited inherited) {
    // All widgets act before any graphic is listed, so a mask or group affects its own object
    // wherever it stands among the components.
    Widget::ForEachOn(object, [&inherited](const Widget& widget) { widget.Affect(inherited); });
    // Skips the children too: a CanvasGroup further down could only lower the alpha.
    if (inherited.alpha < kInvisible) return;

    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled() || graphic->GetColor().a < kInvisible) continue;
        items.push_back({graphic, inherited, inherited.nudge * object.transform().LocalToWorld()});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Collect(object.Child(i), inherited);
    }
}

bool CanvasPainter::CoversScreen(const Item& item) {
    const Inherited& inherited = item.inherited;
    // ContainsScreenPoint is not given the nudge, so a graphic that is nudged at all does not
    // count as a cover.
    if (!item.graphic->IsOpaque() || inherited.alpha < 1 || inherited.nudge != Mat4()) return false;

    // It is enough to cover the centres of the outermost pixels: on 1080 x 1920 these run from 0.5
    // to 1079.5 and 1919.5. The rectangle and the clip are both convex, so holding the four
    // corners means holding all between them.
    const Rect pixelCenters = Inset(WholeScreen(), Vec4(0.5f));
    const Vec2 min = pixelCenters.Min(), max = pixelCenters.Max();
    const auto isCovered = [&item](Vec2 corner) { return item.graphic->rectTransform().ContainsScreenPoint(corner); };
    return std::ranges::all_of(std::array{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, isCovered) &&
           (!inherited.clip || inherited.clip->Contains(pixelCenters));
}

void CanvasPainter::PaintItem(const Item& item) {
    mesh.Clear();
    item.graphic->BuildMesh(mesh);
    // Copied and transformed once for the whole mesh; the runs then index into it.
    onScreen = mesh.Vertices();
    for (GraphicVertex& vertex : onScreen) {
        vertex.position = TransformPoint(item.toScreen, {vertex.position, 0});
        vertex.color.a *= item.inherited.alpha;
    }
    for (std::size_t run = 0; run < mesh.Runs().size(); ++run) {
        PaintRun(item, mesh.Runs()[run].paint, mesh.IndicesOfRun(run));
    }
}

void CanvasPainter::PaintRun(const Item& item, const GraphicMesh::Paint& paint, std::span<const int> indices) {
    Bounds bounds;
    // at() checks each index here, before the unchecked lookups below and in FindOpaqueRects.
    for (const int index : indices) bounds.Include({onScreen.at(index).position, 0});
    const Rect box = Rect::FromCorners(bounds.min, bounds.max);
    const ClipRegion* clip = item.inherited.clip;
    if (indices.empty() || !Overlap(box, WholeScreen()) || (clip && clip->Excludes(box))) return;
    // A run wholly inside needs no cutting, and may then also count as hiding the scene.
    if (clip && clip->Contains(box)) clip = nullptr;

    const float greyness = item.inherited.greyness;
    const float sharpness = paint.IsLettering() ? PixelsPerUnit(item.toScreen) / paint.slope : 0;
    // Carried by the vertices and not by the style, so runs that differ only in these values can
    // share a draw call.
    const Vec4 extra{greyness, paint.edge, sharpness, 0};
    const std::shared_ptr<Material> material = MaterialFor(*item.graphic, paint, greyness);
    // A plain colour covers what is behind it wherever it is solid; a texture only where the graphic says so.
    const bool mayHide = paint.texture ? item.graphic->IsOpaque() && !item.graphic->SharedMaterial()
                                       : material == Service<GuiMaterials>().plain;
    // The search reads the uncut triangles, so it would claim too much if a clip still applied.
    if (mayHide && !clip && item.inherited.alpha >= 1) FindOpaqueRects(indices);

    runVertices.clear();
    runIndices.clear();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        polygon = {onScreen[indices[i]], onScreen[indices[i + 1]], onScreen[indices[i + 2]]};
        if (clip) clip->Clip(polygon);
        const auto first = static_cast<std::uint32_t>(runVertices.size());
        for (const GraphicVertex& vertex : polygon) {
            runVertices.push_back({{vertex.position, 0}, vertex.uv, Pixel::From(vertex.color), extra});
        }
        // A fan from the first corner, which suits any convex polygon: five corners give 0 1 2, 0
        // 2 3 and 0 3 4. Fewer than three give none.
        for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
            runIndices.insert(runIndices.end(), {first, first + corner - 1, first + corner});
        }
    }
    batcher.Add({paint.texture, material}, runVertices, runIndices);
}

void CanvasPainter::FindOpaqueRects(std::span<const int> indices) {
    // A rectangle is two triangles that share a diagonal, as GraphicMesh::AddQuad makes them.
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 3) {
        // Looks for indices of the form a b c, a c d. If they do not match, the search moves on by
        // one triangle.
        if (indices[i + 3] != indices[i] || indices[i + 4] != indices[i + 2]) continue;
        const std::array corners{&onScreen[indices[i]], &onScreen[indices[i + 1]], &onScreen[indices[i + 2]],
                                 &onScreen[indices[i + 5]]};
        if (!std::ranges::all_of(corners, [](const GraphicVertex* corner) { return corner->color.a >= 1; })) continue;
        const auto same = [](float a, float b) { return std::abs(a - b) < kAligned; };
        // Whether the first side, from corner 0 to 1, keeps the same coordinate on this axis and
        // the others alternate. Both axes are tried, as a quad may start along either; one that is
        // turned askew fits neither.
        const auto sidesAlong = [&](int axis) {
            return same(corners[0]->position[axis], corners[1]->position[axis]) &&
                   same(corners[1]->position[1 - axis], corners[2]->position[1 - axis]) &&
                   same(corners[2]->position[axis], corners[3]->position[axis]) &&
                   same(corners[3]->position[1 - axis], corners[0]->position[1 - axis]);
        };
        if (!sidesAlong(0) && !sidesAlong(1)) continue;
        // Opposite corners, sorted, so a mirrored quad works too.
        const Vec2 min = glm::min(corners[0]->position, corners[2]->position);
        const Vec2 max = glm::max(corners[0]->position, corners[2]->position);
        if (min.x < max.x && min.y < max.y) opaqueRects.push_back(Rect::FromCorners(min, max));
        // Steps over the second triangle; the loop steps over the first.
        i += 3;
    }
}

}  // namespace engine
