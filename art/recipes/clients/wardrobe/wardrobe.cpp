// What a makeover can put on a client: one model of pieces, and a material and an icon for each choice.

#include <fmt/format.h>

#include <span>
#include <utility>

#include "art/baker/recipe.h"
#include "art/recipes/clients/dress.h"
#include "art/recipes/clients/hair.h"
#include "art/recipes/clients/head.h"
#include "art/recipes/clients/portrait.h"
#include "art/recipes/clients/skeleton.h"
#include "art/recipes/clients/wardrobe/collection.h"
#include "art/recipes/clients/wardrobe/figure.h"
#include "art/recipes/clients/wardrobe/jewels.h"
#include "art/toolkit/mesh/gltf.h"

namespace art::clients {
namespace {

constexpr int kIconSize = 160;

/// Her head is shared. She is the fairest, so the others' skins are tints of hers.
const Look& Fairest() {
    return Looks()[1];
}

/// The meshes that `add` hangs on a skeleton.
Parts PartsFrom(void (*add)(Model&, const Look&), const Look& look) {
    // The skeleton is there only for `add` to hang things on: nodes without triangles are skipped,
    // and the parts carry no node names.
    Model model = Skeleton();
    add(model, look);
    Parts parts;
    for (const Node& node : model.nodes) {
        if (!node.mesh.indices.empty()) parts.push_back({node.mesh, node.material});
    }
    return parts;
}

/// `parts`, in their own shadow and that of what is `near`.
Parts Lit(Parts parts, const Parts& near) {
    // The neighbours join the list only while the light is baked. They go at the end, so cutting
    // the list back to its first length leaves just `parts`, in their old order.
    const std::size_t count = parts.size();
    parts.insert(parts.end(), near.begin(), near.end());
    BakeLight(parts, {.sun = kClientSun, .detail = 320});
    parts.resize(count);
    return parts;
}

/// She never turns far, so triangles that face away or lie behind her head need not be kept.
Parts FrontOf(Parts parts) {
    for (Part& part : parts) {
        const Mesh whole = std::exchange(part.mesh, {});
        const auto isHidden = [&](std::uint32_t index) {
            const Vertex& vertex = whole.vertices[index];
            // The viewer is on the negative side of z, so a greater z is farther back.
            const bool isBehindHead =
                vertex.position.z > 0.5f && Length(Vec2(vertex.position) - Vec2(0, 0.15f)) < 0.85f;
            return isBehindHead || vertex.normal.z > 0.6f;
        };
        std::map<std::uint32_t, std::uint32_t> kept;
        for (std::size_t i = 0; i < whole.indices.size(); i += 3) {
            const std::span corners(&whole.indices[i], 3);
            // One visible corner is enough to keep a triangle, so none is lost at the border of
            // what shows.
            if (std::ranges::all_of(corners, isHidden)) continue;
            for (const std::uint32_t corner : corners) {
                // Numbers a vertex by its place in the new list when it is first met, and finds
                // that number again later: triangles 7 8 9 and 9 8 10 become 0 1 2 and 2 1 3.
                const auto [place, isNew] = kept.try_emplace(corner, part.mesh.vertices.size());
                if (isNew) part.mesh.vertices.push_back(whole.vertices[corner]);
                part.mesh.indices.push_back(place->second);
            }
        }
    }
    return parts;
}

/// Squeezes the lower part of something long, so that it fills a square.
Vec3 Foreshortened(Vec3 point) {
    constexpr float kFrom = -6;
    // Halves only the length beyond the mark, so the shape stays unbroken there: -8 becomes -7,
    // and -5 stays.
    if (point.y < kFrom) point.y = Lerp(kFrom, point.y, 0.5f);
    return point;
}

// Gathers the wearable pieces in one model while writing the materials and icons of each choice as
// it comes. Those files go out at once, but the model only with Save, so Save must follow the last
// addition.
class Wardrobe {
public:
    explicit Wardrobe(const Output& out) : out(out), face(Skeleton()) {
        AddHead(face, Fairest());
        // The head's own earrings go before the light is baked, so that they leave no shadow on
        // the head taken next, which the garments are lit against.
        BakeLight(face.Remove("Earrings"), {.sun = kClientSun});
        head = {face.Find("head").mesh, face.Find("head").material};
        figure = BareFigure(Linear(Fairest().skin), head);
        model.Add("Body", {figure});
        model.Add("Shoes", {Shoes()}, {}, "Hips");
    }

    // A style with an owner is her own hair from her look: it yields only icons and materials, and
    // no node in the model. The others are made by the style itself and join the model as well.
    void AddHairStyle(const HairChoice& style) {
        const bool isOwn = style.owner != nullptr;
        Parts hair = Lit(isOwn ? PartsFrom(AddHair, *style.owner) : style.make(), {head, figure});
        if (!isOwn) model.Add(style.node, FrontOf(hair), {}, kHeadBone);

        hair[0].material = Textured(Shader::Hair, Strands(Fairest()), 1);
        for (const Dye& dye : style.dyes) {
            // The ratio carries the owner's hair colour to the dye, so a dye equal to her own
            // colour gives a tint of 1. Other styles divide by white, which leaves the dye as it
            // is.
            hair[0].material.tint = Srgb(dye.color) / Srgb(isOwn ? style.owner->hair : 0xFFFFFF);
            SaveMaterial("hair/" + dye.name, "Hair", hair[0].material);
            SaveIcon("hair/" + dye.name, Bust(hair, Fairest(), {0, 0.1f, 0}, 17));
        }
    }

    void AddOutfit(const Outfit& outfit) {
        Parts top = Wear(outfit.top, false), bottom = Wear(outfit.bottom, true);
        // Wear returns copies, so the fabrics of this outfit don't touch a garment that another
        // shares. The fabric goes on part 0, the cloth, and the trim keeps its material.
        top[0].material = SaveFabric(outfit.name + "_top", outfit.topFabric);
        bottom[0].material = SaveFabric(outfit.name + "_bottom", outfit.bottomFabric);
        top.insert(top.end(), bottom.begin(), bottom.end());
        SaveIcon("clothes/" + outfit.name, OnHanger(top));
    }

    void AddOwnDress(const Look& look) {
        const Parts dress = Lit(PartsFrom(AddDress, look), {});
        SaveMaterial("clothes/" + look.name, "Painted", dress[0].material);
        SaveIcon("clothes/" + look.name, OnHanger(dress));
    }

    void AddMakeup(const Makeup& makeup) {
        // Pads to six digits, so that a colour without red keeps its leading zeros: 0x00FF7F gives
        // "#00FF7F".
        const auto color = [](std::uint32_t hex) { return fmt::format("\"#{:06X}\"", hex); };
        SaveJson(
            "makeup/" + makeup.name, "MakeoverFace",
            fmt::format(R"("_ColLips": {}, "_ColBlush": {}, "_ColEyes": {}, "_ColEyeliner": {}, "_ApplyMakeup": 1)",
                        color(makeup.lips), color(makeup.cheeks), color(makeup.lids), color(makeup.liner)));
        Look look = Fairest();
        look.portrait = {0, makeup.lips, makeup.cheeks, makeup.lids};
        Image icon = Bust({}, look, {0, -0.26f, 0}, 7, EyesClosed());
        SaveIcon("makeup/" + makeup.name, icon.Paint([](Vec2 uv, Vec4& pixel) {
            pixel.w *= Coverage(Distance(uv, Vec2(0.5f)) - 0.48f, 0.005f);
        }));
    }

    void AddJewels() {
        const Parts necklace = Lit(Pearls(), {figure});
        // Comes before the tiara, which names it as its parent.
        model.Add("HeadJewels", FrontOf(Lit(HeartEarrings(), {})), {}, kHeadBone);
        model.Add("Tiara", FrontOf(Lit(Tiara(), {})), {}, "HeadJewels");
        model.Add("Pearls", FrontOf(necklace));

        Model set;
        set.Add("Pearls", necklace.Moved(At({0, 2.45f, 0})));
        set.Add("Tiara", Tiara());
        SaveIcon("jewels", RenderIcon(set, {.size = 256, .pitch = 6, .sun = kClientSun}));
    }

    void Save() const { SaveModel(out, "wardrobe", model); }

private:
    /// Outfits may share a garment. A top is kept whole, as its sleeves turn with her arms.
    Parts Wear(const Garment& garment, bool isBottom) {
        // The first outfit to wear a garment builds and lights it, and adds its node. Later ones
        // find it by node name, so two different garments must not share a name. The map keeps the
        // whole mesh for the icons, while a bottom enters the model trimmed.
        if (!garments.contains(garment.node)) {
            Parts& parts = garments[garment.node] = Lit(garment.make(), {head});
            if (!isBottom) LightArms(parts[0].mesh);
            model.Add(garment.node, isBottom ? FrontOf(parts) : parts, {}, "Hips");
        }
        return garments[garment.node];
    }

    Image Bust(const Parts& hair, const Look& look, const Vec3& target, float fieldOfView,
               const Expression& expression = Smile()) const {
        // A copy, so that hair and expression don't pile up from one icon to the next.
        Model bust = face;
        if (!hair.empty()) bust.Add("Hair", hair);
        bust.Blend(expression.name);
        bust.Add("Body", {figure});
        Image image = RenderModel(bust, {.eye = target + Vec3(0, 0.3f, -15),
                                         .target = target,
                                         .fieldOfView = fieldOfView,
                                         .width = kIconSize,
                                         .height = kIconSize,
                                         .sun = kClientSun,
                                         .surface = PortraitFace(look, expression)});
        // Fades the lowest 12 percent, about 19 of 160 rows, so that the bust doesn't end in a
        // hard cut.
        return image.Paint([](Vec2 uv, Vec4& pixel) { pixel.w *= SmoothStep(0, 0.12f, uv.y); });
    }

    static Image OnHanger(Parts clothes) {
        for (Part& part : clothes) part.mesh.Warp(Foreshortened);
        Model hung;
        hung.Add("Clothes", clothes);
        return RenderIcon(hung, {.size = kIconSize, .pitch = 0, .margin = 0.02f, .sun = kClientSun});
    }

    Material SaveFabric(const std::string& name, const Fabric& fabric) const {
        Material material = Woven(fabric, "wardrobe/fabrics/" + name);
        // The material file only names its texture, so the texture needs a file of its own.
        SaveTexture(out, *material.textures.at(kMainTexture));
        SaveMaterial("clothes/" + name, "Painted", material);
        return material;
    }

    void SaveMaterial(const std::string& name, std::string_view shader, const Material& material) const {
        SaveJson(
            name, shader,
            fmt::format(R"("_MainTex": "{}", "_Color": [{:.3f}, {:.3f}, {:.3f}, 1], "_Gloss": {}, "_ClientLight": 1)",
                        out.ResourceName(material.textures.at(kMainTexture)->name), material.tint.x, material.tint.y,
                        material.tint.z, material.gloss));
    }

    // `properties` are bare JSON pairs without braces, and must not be empty, as a comma comes
    // before them.
    void SaveJson(const std::string& name, std::string_view shader, const std::string& properties) const {
        out.Write("wardrobe/" + name + ".json",
                  fmt::format(R"({{ "type": "Material", "shader": "{}", {} }})", shader, properties));
    }

    void SaveIcon(const std::string& name, const Image& icon) const {
        SavePicture(out, "wardrobe/icons/" + name, icon);
    }

    const Output& out;
    Model face;  ///< For the icons.
    Part head;
    Part figure;
    std::map<std::string, Parts> garments;
    Model model = Skeleton();
};

const Recipe kWardrobe("wardrobe", [](const Output& out) {
    Wardrobe wardrobe(out);
    for (const HairChoice& style : HairChoices()) wardrobe.AddHairStyle(style);
    for (const Look& look : Looks()) wardrobe.AddOwnDress(look);
    for (const Outfit& outfit : Outfits()) wardrobe.AddOutfit(outfit);
    for (const Makeup& makeup : Makeups()) wardrobe.AddMakeup(makeup);
    wardrobe.AddJewels();
    wardrobe.Save();
});

}  // namespace
}  // namespace art::clients
